/*
 * Answers questions about chapters and levels from the loaded lists, and decides what a player's
 * progress opens. The lookups by level id turn the id into a slot, while the others search by
 * content and have to step around empty slots. The progression rules keep no state: the caller
 * passes the progress, and they build on the level count and on the search for the next level.
 */
#include "core/tables/StageTables.h"

#include "core/tables/Lookup.h"
#include "engine/base/Clock.h"

#include <algorithm>
#include <iterator>

namespace {

using Stage = StageTables::S_Data_Stage;
using Level = StageTables::S_Data_Level;

// If several rows share an ID, the one nearest the end of the file counts.
const Stage* lastStage(const std::vector<Stage>& stages, int chapter)
{
    return table::last(stages, [&](const Stage& stage) { return stage.ID == chapter; });
}

} // namespace

const std::vector<Level>& StageTables::slots(bool daily, bool elite) const
{
    return daily ? dailyLevelList : elite ? eliteLevelList : levelList;
}

const Stage* StageTables::getStageData(int chapter, bool daily, bool elite) const
{
    if (daily || elite)
        return lastStage(daily ? dailyStageList : eliteStageList, chapter);
    // Normal chapters are found by position, chapter 1 at index 0, so their file must list them in
    // order without gaps. Elite ids start at 501 and cannot serve as an index this way.
    return table::at(stageList, chapter - 1LL);
}

bool StageTables::getStageList(std::vector<Stage>& list, bool daily, bool elite) const
{
    // tm_wday counts from Sunday as 0, the same order as the `day` flags.
    if (daily)
        list = dailyStagesOn(engine::wallClock().localTime(engine::wallClock().now()).tm_wday);
    else
        list = elite ? eliteStageList : stageList;
    return true;
}

std::vector<Stage> StageTables::dailyStagesOn(int weekday) const
{
    std::vector<Stage> open;
    for (const S_Data_DayLevel& raid : dayLevelList) {
        if (weekday < 0 || weekday >= std::ssize(raid.day) || raid.day[static_cast<size_t>(weekday)] != 1)
            continue;
        const auto named = [&](const Stage& stage) { return stage.ID == raid.Layer_1; };
        // Two open raids may name the same chapter; the second search keeps it from being listed
        // twice. The result follows the order of the raids, not that of the chapters.
        if (const Stage* stage = table::first(dailyStageList, named); stage && !table::first(open, named))
            open.push_back(*stage);
    }
    return open;
}

const Level* StageTables::getLevelData(int levelId, bool daily, bool elite) const
{
    const std::vector<Level>& levels = slots(daily, elite);
    // Level 2003 is chapter 2, number 3, and so slot (2 - 1) * 10 + 3 - 1 = 12.
    const long long slot = slotOf(chapterOf(levelId), numberOf(levelId));
    // No id names the table's last slot: it would be a tenth level.
    return slot + 1 < std::ssize(levels) ? table::at(levels, slot) : nullptr;
}

const Level* StageTables::getLevelData(int chapter, int number, bool daily) const
{
    // This compares the fields instead of computing a slot. Empty slots have the chapter -999 and
    // match no real one.
    return table::first(slots(daily, false),
                        [&](const Level& level) { return level.world == chapter && numberOf(level.ID) == number; });
}

bool StageTables::getLevelList(std::vector<Level>& list, int chapter, bool daily, bool elite) const
{
    list.clear();
    for (int number = 1; number <= kSlotsPerChapter; ++number) {
        const Level* level = table::at(slots(daily, elite), slotOf(chapter, number));
        // With levels 1, 2 and 4 the list ends after 2. An unknown chapter gives an empty list,
        // and the result is still true.
        if (!level || level->ID < 1)
            break;
        list.push_back(*level);
    }
    return true;
}

Level StageTables::getLevelLastAward(int chapter, bool elite) const
{
    // The sign check keeps a request for chapter -999 from matching the empty slots.
    const Level* last = table::last(slots(false, elite),
                                    [&](const Level& level) { return level.world >= 0 && level.world == chapter; });
    return last ? *last : Level{};
}

int StageTables::getLevelSize(int chapter, bool elite) const
{
    // Counts filled slots, not the highest number. isShowStage compares this count with a level
    // number, so a chapter's levels must run from 1 without gaps.
    return static_cast<int>(std::ranges::count(slots(false, elite), chapter, &Level::world));
}

bool StageTables::isLastLevel(int levelId, bool elite) const
{
    const std::vector<Level>& levels = slots(false, elite);
    const auto slot = std::ranges::find(levels, levelId, &Level::ID);
    if (slot == levels.end())
        return false;
    const auto next = std::next(slot);
    // In a chapter of five levels, 1005 is followed by an empty slot with a negative ID, which
    // marks it as the last.
    return next == levels.end() || next->ID < 0;
}

const Level* StageTables::getMapLevelData(int mapRaidId) const
{
    return table::first(mapRaidList, [&](const Level& raid) { return raid.world == mapRaidId; });
}

const StageTables::S_Data_LevelNormal* StageTables::getNormallvData(int raidId) const
{
    return table::find(normalRaidMap, raidId);
}

bool StageTables::isShowStage(int chapter, bool elite, int progress) const
{
    // The first chapter is open without any progress, even if its row is absent.
    if (chapter == (elite ? kFirstEliteChapter : 1))
        return true;
    if (!lastStage(elite ? eliteStageList : stageList, chapter))
        return false;
    const int reached = chapterOf(progress);
    // If chapter 1 has five levels, progress 1005 opens chapter 2: 1 + 1 is 2, and number 5 equals
    // the size. Progress 1004 does not.
    return reached >= chapter || (reached + 1 == chapter && numberOf(progress) == getLevelSize(reached, elite));
}

bool StageTables::isShowlevel(int levelId, bool elite, int progress) const
{
    const std::vector<Level>& levels = slots(false, elite);
    // Progress 1003 opens levels up to 1004. The first level of a chapter passes whatever the
    // progress, so whether the chapter itself is open is for isShowStage to tell. The sum is made
    // in long long so that it cannot overflow.
    return numberOf(levelId) == 1 || levelId <= progress + 1LL ||
           std::ranges::find(levels, levelId, &Level::ID) == levels.end();
}

int StageTables::getCurLevelID(bool elite, int progress) const
{
    bool follows = false;
    for (const Level& level : slots(false, elite)) {
        if (level.ID <= 0)
            continue;
        // 501000 is no level in the list, so the search below would never meet it; the answer is
        // 501001 as soon as the list holds one real level.
        if (elite && progress == kNoEliteProgress)
            return kNoEliteProgress + 1;
        if (follows)
            return level.ID;
        // Set for the next turn of the loop. As empty slots are skipped, 1005 can lead straight to
        // 2001.
        follows = level.ID == progress;
    }
    return kFirstLevel;
}

bool StageTables::isCurStageOver(int chapter, bool elite, int progress) const
{
    // With 2001 as the next level, chapter 1 is over and chapter 2 is not.
    return chapter < chapterOf(getCurLevelID(elite, progress));
}
