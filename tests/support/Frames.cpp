#include "tests/support/Frames.h"

#include "core/GameData.h"
#include "engine/base/Scheduler.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneStack.h"
#include "model/GameUser.h"
#include "net/GameMsg.h"
#include "net/TCPSocketManager.h"
#include "tests/support/Sandbox.h"

#include <cmath>

using namespace engine;

Scene* runEmptyScene()
{
    scenes().clear();
    scenes().push(Scene::create());
    scenes().settle();
    return scenes().running();
}

void endGame()
{
    runEmptyScene();
    // Moving the connection drops its requests without a tip; then it is closed.
    GameMsg& line = *GameMsg::getInstance();
    line.reconnect();
    TCPSocketManager::getInstance()->removeSocket(GameMsg::kSocketId);
    // Unwired, as before a launch: a later test that never launches the game but dials out, as a player model's
    // heartbeat does, has no tip put over its screen when nobody answers.
    line.hooks = {};
    // A tip that went with the last scene may have asked for the login scene after the test's last frame; the hooks
    // outlive the test, and so would that entry, which would replace the next test's scene.
    scheduler().cancelAll(&line.hooks);
    GameUser::destroyInstance();
    // The fight being started and the bag's mark are the player's too.
    GameData::fightType = GameData::FightStory;
    GameData::pack_prompt = false;
}

void stepFrames(int frames)
{
    for (; frames > 0; --frames) {
        Sandbox::current().clock().advance(Engine::get().frameInterval());
        Engine::get().step();
    }
}

void stepSeconds(double seconds)
{
    stepFrames(static_cast<int>(std::lround(seconds / Engine::get().frameInterval())));
}

void tapAt(Vec2 place)
{
    input().touchBegan(0, place);
    input().touchEnded(0, place);
}
