#include "engine/base/Log.h"
#ifndef TESTS_WITHOUT_ENGINE
#include "core/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Engine.h"
#include "tests/support/Frames.h"
#endif
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

#include <optional>

namespace {

/// Gives each test a sandbox, and fails one that asked for a resource that is not there. A test ends with the game
/// ended and the screen at its default size, so that the next one in the same process starts as it would alone: its
/// fixture has gone by then, and with it any server that the connection still points at.
class SandboxPerTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override
    {
        sandbox_.emplace();
#ifndef TESTS_WITHOUT_ENGINE
        // The tables stay loaded from one test to the next, but the player's own files are those of the new sandbox.
        if (GameData* data = GameData::existing())
            data->readPlayerFiles();
#endif
    }

    void OnTestEnd(const testing::TestInfo&) override
    {
#ifndef TESTS_WITHOUT_ENGINE
        endGame();
        engine::Engine::get().setScreenSize({});
        // An observer may hold on to the fixture that has just gone.
        engine::audio().setObserver({});
        engine::Engine::get().shutDown();
#endif
        for (const std::string& resource : engine::takeMissingResources())
            ADD_FAILURE() << "missing resource: " << resource;
        sandbox_.reset();
    }

    std::optional<Sandbox> sandbox_;
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new SandboxPerTest);
    return RUN_ALL_TESTS();
}
