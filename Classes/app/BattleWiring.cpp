/*
 * Stores static functions of FightScene in the shared link and hook tables, where other layers
 * find them.
 */
#include "app/BattleWiring.h"

#include "scenes/FightScene/FightScene.h"
#include "ui/ScreenLinks.h"
#include "ui/actor/BattleHooks.h"

void connectBattle()
{
    screenLinks().battleScene = FightScene::getInstance;
    BattleHooks::installed().addRunTime = FightScene::add_run_time;
    BattleHooks::installed().showCameraEffect = FightScene::show_camera_effect;
}
