#include "tests/support/Frames.h"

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
    GameMsg::getInstance()->reconnect();
    TCPSocketManager::getInstance()->removeSocket(GameMsg::kSocketId);
    GameUser::destroyInstance();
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
