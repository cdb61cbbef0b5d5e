#include "scenes/FightScene/FightScene.h"

#include "ui/Screen.h"

namespace {

WeakPtr<FightScene> currentScene;

} // namespace

engine::Scene* FightScene::createScene()
{
    if (currentScene)
        return nullptr;
    currentScene = create();
    return engine::Scene::createWith(currentScene);
}

FightScene* FightScene::getInstance()
{
    return currentScene;
}

bool FightScene::init()
{
    fightResult = kUndecided;
    fightEgg = fightGold = 0;
    FightAward.clear();
    return GameScene::init();
}

void FightScene::onEnter()
{
    GameScene::onEnter();
}

void FightScene::onExit()
{
    GameScene::onExit();
}

void FightScene::cleanup()
{
    GameScene::cleanup();
    currentScene = nullptr;
}

bool FightScene::viewMenuByName(std::string)
{
    return true;
}
