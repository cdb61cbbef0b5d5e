#include "tests/fuzz/Fuzzing.h"

#include "app/GameApplication.h"
#include "engine/base/Log.h"
#include "engine/host/Host.h"
#include "engine/scene/Engine.h"
#include "model/GameUser.h"
#include "tests/support/Frames.h"
#include "tests/support/Sandbox.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace fuzzing {

std::string seedFolder()
{
    const char* folder = std::getenv("FUZZ_WRITE_SEEDS");
    return folder ? folder : "";
}

void writeSeed(const std::string& name, const std::string& bytes)
{
    std::filesystem::create_directories(seedFolder());
    std::ofstream(std::filesystem::path(seedFolder()) / name, std::ios::binary) << bytes;
}

void startGame()
{
    static Sandbox sandbox;
    static engine::OffscreenHost host({720, 1280});
    // A fuzzer's inputs are mostly nonsense, which the game logs.
    if (!std::getenv("FUZZ_LOG"))
        engine::setLogSink([](std::string_view) {});
    if (!GameApplication::get().launch()) {
        std::cerr << GameApplication::get().failure() << '\n';
        std::abort();
    }
    runEmptyScene();
    stepFrames(1);
}

void endRound()
{
    stepFrames(2);
    GameUser::destroyInstance();
    runEmptyScene();
    stepFrames(2);
    // The pack is complete, so what the game asked for and missed was named by the input.
    engine::takeMissingResources();
}

} // namespace fuzzing
