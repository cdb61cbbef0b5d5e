#include "app/GameApplication.h"
#include "desktop/CommandLine.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/host/Host.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace {

/// Where the one-line errors go: the terminal, even once standard error has been sent to the log.
int terminal = STDERR_FILENO;

int fail(std::string_view reason)
{
    dprintf(terminal, "roamlings: %.*s\n", static_cast<int>(reason.size()), reason.data());
    return EXIT_FAILURE;
}

/// The log of this run and of the one before go to the data folder. Unless it is to be echoed, what the libraries
/// print on standard error goes there too, and the terminal keeps only the errors that end the game.
void keepLog(bool verbose)
{
    const std::string log = engine::files::writableRoot() + "roamlings.log";
    if (!engine::logToFile(log, engine::files::writableRoot() + "roamlings.previous.log", verbose) || verbose)
        return;
    const int own = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    const int logged = open(log.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (own >= 0 && logged >= 0 && dup2(logged, STDERR_FILENO) >= 0)
        terminal = own;
    else if (own >= 0)
        close(own);
    if (logged >= 0)
        close(logged);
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
    keepLog(launch.verbose);

    GameApplication& game = GameApplication::get();
    return engine::runInWindow(game, "Roamlings", launch.windowSize) ? EXIT_SUCCESS : fail(game.failure());
} catch (const std::runtime_error& error) {
    return fail(error.what());
}
