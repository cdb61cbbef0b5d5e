#pragma once

#include "app/GameApplication.h"
#include "engine/scene/SceneStack.h"
#include "model/GameUser.h"
#include "scenes/main/MainScene.h"
#include "tests/scenes/HandServer.h"
#include "tests/support/Frames.h"

#include <memory>

/// Starts the game as a player of that level who has left the guide behind, on a connection to the port that has
/// entered the game.
inline void startInGame(int port, int level)
{
    GameApplication::get().launch();
    connectInGame(port);
    GameUser& user = *GameUser::getInstance();
    user.self_player = std::make_shared<UserPlayer>();
    user.self_player->level = level;
    user.guide_enabled = false;
}

/// Shows the main scene and lets it settle.
inline void showMainScene()
{
    engine::scenes().replace(MainScene::createScene());
    stepFrames(3);
}
