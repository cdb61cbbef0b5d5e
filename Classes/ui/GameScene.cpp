/*
 * Ties a scene's sprite sheets and its key listener to the life of the layer: `init` loads the
 * sheets and starts listening, and `cleanup` undoes both.
 */
#include "ui/GameScene.h"

#include "core/GameSys.h"
#include "engine/gfx/Pictures.h"
#include "engine/scene/SceneStack.h"
#include "ui/ScreenLinks.h"

void GameScene::replaceScene(engine::Scene* scene)
{
    engine::scenes().replace(scene);
}

void GameScene::pushScene(engine::Scene* scene)
{
    engine::scenes().push(scene);
}

bool GameScene::init()
{
    for (const std::string& name : plistNames)
        engine::pictures::loadSheet(GameSys::getImageResDir(name));
    keyListener = &addListener();
    keyListener->keyReleased = [this](engine::Key key) { onKeyReleased(key); };
    return true;
}

void GameScene::cleanup()
{
    // Walks the same list as `init`, so the names must not change in between, or the sheets
    // unloaded would not match those loaded.
    for (const std::string& name : plistNames)
        engine::pictures::unloadSheet(GameSys::getImageResDir(name));
    engine::pictures::purgeUnusedSoon();
    removeListener(std::exchange(keyListener, nullptr));
    Layer::cleanup();
}

void GameScene::onKeyReleased(engine::Key key)
{
    if (key == engine::Key::Back)
        screenLinks().askToExit();
}
