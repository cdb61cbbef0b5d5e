/*
 * Answers questions about stage progress, tries and drops from GameUser and GameData, keeping no
 * state of its own.
 */
#include "scenes/stages/Campaign.h"

#include "ui/Screen.h"
#include "ui/faces/AwardFace.h"

namespace campaign {

int playerLevel()
{
    const PlayerPtr& self = GameUser::getInstance()->self_player;
    return self ? self->level : 0;
}

int vipLevel()
{
    const PlayerPtr& self = GameUser::getInstance()->self_player;
    return self ? self->vip_level : 0;
}

std::string nameOf(const std::string& textId)
{
    return gameText(textId, "level_text");
}

bool isCleared(int levelId, bool elite)
{
    const GameUser* user = GameUser::getInstance();
    // One id per difficulty stands for all progress: that level and those with lower ids count as
    // cleared.
    return levelId <= (elite ? user->last_highraid_id : user->last_raid_level.ID);
}

bool isChapterCleared(int chapter, bool elite)
{
    const int levels = GameData::getInstance()->getLevelSize(chapter, elite);
    // A chapter is cleared when its last level is. Chapter 3 with 12 levels tests 3012; with none
    // it tests 3001, not 3000.
    return isCleared(chapter * 1000 + std::max(levels, 1), elite);
}

Tries triesAt(int levelId)
{
    const auto* row = GameData::getInstance()->getNormallvData(levelId);
    const auto* today = GameUser::getInstance()->getRaidInfo(levelId);
    const int allowed = row ? row->Limit_num : 0;
    // Without a record of fights, the full allowance is left and limited stays unset.
    if (!today)
        return {.listed = row != nullptr, .left = allowed, .allowed = allowed};
    return {.limited = true,
            .listed = row != nullptr,
            .left = std::max(allowed - today->fight_times, 0),
            .allowed = allowed};
}

Face* createDropFace(int awardType, int id, int count)
{
    // Only these four award types get a face; others return null, which callers must expect.
    const bool isDrop = awardType == GameData::AwardItem || awardType == GameData::AwardSoul ||
                        awardType == GameData::AwardPet || awardType == GameData::AwardPiece;
    return isDrop ? createAwardFace(awardType, id, count) : nullptr;
}

void markAsNew(Widget* row)
{
    GameView::addArmature(widgetAt(row, "new"), "new_animation", "Animation1", 20, 20);
}

} // namespace campaign
