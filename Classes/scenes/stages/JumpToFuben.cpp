/*
 * Takes the player straight to a story level by stacking the chapter screen, the level screen and
 * the level's dialog, so that closing them leads back in the usual order. The modes are set first,
 * since the screens read them while being built.
 */
#include "scenes/stages/JumpToFuben.h"

#include "scenes/main/MainScene.h"
#include "scenes/stages/FubenView.h"
#include "scenes/stages/LevelView.h"
#include "ui/Screen.h"

bool JumpToFuben::JumpToLevel(int levelId, bool elite)
{
    FubenView::isEliteFuben = elite;
    FubenView::isDayFuben = false;

    const GameData* data = GameData::getInstance();
    const auto* level = data->getLevelData(levelId, false, elite);
    // The ID comparison rejects a row that belongs to a level other than the one asked for.
    const auto* chapter = level && level->ID == levelId ? data->getStageData(level->world, false, elite) : nullptr;
    MainScene* scene = MainScene::getInstance();
    if (!chapter || !scene || !prompt::requireLevel(chapter->LV_LIMIT, "tips_118"))
        return false;
    // A finished campaign has no next level, so a cleared one is not measured against it.
    if (!campaign::isCleared(levelId, elite) && levelId > data->getCurLevelID(elite)) {
        prompt::fading("tips_119");
        return false;
    }

    scene->pushView(FubenView::create());
    scene->pushView(LevelView::create(chapter->ID));
    FubenView::showLeveLDlg(*level);
    return true;
}
