#include "app/GameApplication.h"
#include "desktop/CommandLine.h"
#include "engine/base/Files.h"
#include "engine/host/Host.h"

#include <iostream>

namespace {

int fail(std::string_view reason)
{
    std::cerr << "roamlings: " << reason << '\n';
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv)
try {
    const Launch launch = readCommandLine(argc, argv);
    if (!launch.play)
        return EXIT_SUCCESS;
    if (!engine::files::exists(""))
        return fail("there is no resource pack in " + engine::files::packRoot());
    if (!engine::files::setWritableRoot(launch.dataFolder))
        return fail("cannot write to " + engine::files::writableRoot());

    GameApplication& game = GameApplication::get();
    return engine::runInWindow(game, "Roamlings", launch.windowSize) ? EXIT_SUCCESS : fail(game.failure());
} catch (const std::runtime_error& error) {
    return fail(error.what());
}
