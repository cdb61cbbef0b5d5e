/*
 * Reports the start, completion and failure of story levels to analytics. The three reports share
 * levelName, which answers with nothing for other fights, and then no report is sent.
 */
#include "core/GameData.h"
#include "core/GameStr.h"
#include "platform/Analytics.h"
#include "scenes/FightScene/FightScene.h"

#include <optional>

namespace {

std::optional<std::string> levelName()
{
    if (GameData::fightType != GameData::FightStory || FightScene::raid_id == -1)
        return std::nullopt;
    const auto* level = GameData::getInstance()->getLevelData(FightScene::raid_id, false, false);
    // An unknown level and an empty table slot both count as having no name.
    if (!level || level->ID == GameData::kEmptySlot)
        return std::nullopt;
    return gameText(level->level_name, "level_text");
}

} // namespace

void FightScene::reportLevelBegun()
{
    if (const auto name = levelName())
        TDCCMission::onBegin(*name);
}

void FightScene::reportLevelCompleted()
{
    if (const auto name = levelName())
        TDCCMission::onCompleted(*name);
}

void FightScene::reportLevelFailed(const std::string& cause)
{
    if (const auto name = levelName())
        TDCCMission::onFailed(*name, cause);
}
