/*
 * Checks the tables of chapters and levels: how rows are placed in slots, how progress opens them,
 * and how weekdays and dates open the daily chapters and the tower. Level ids carry their chapter
 * in front, as 2003 is level 3 of chapter 2. Progress comes from a function set with
 * setProgressSource(), and time from the sandbox's clock, so a test moves either one and asks the
 * same questions again.
 */
#include "tests/core/SmallPack.h"

using namespace testing;

namespace {

using Level = GameData::S_Data_Level;

constexpr double kDay = engine::kSecondsPerDay;

// The chapter is the id divided by 1000: 1002 gives world 1, and 501001 gives world 501.
std::string levelRows(std::initializer_list<int> ids)
{
    std::string rows;
    for (const int id : ids)
        rows += fmt::format(R"({}{{"ID":{},"world":{}}})", rows.empty() ? "" : ",", id, id / 1000);
    return "[" + rows + "]";
}

} // namespace

class Stages : public SmallPack {
protected:
    static std::vector<int> levelsOf(int chapter)
    {
        // Starts with one blank level, which must be gone from the result: the list is replaced,
        // not extended.
        std::vector<Level> levels(1);
        data().getLevelList(levels, chapter, false, false);
        return column(levels, &Level::ID);
    }

    static std::vector<int> dailyChapters()
    {
        std::vector<GameData::S_Data_Stage> stages;
        data().getStageList(stages, true, false);
        return column(stages, &GameData::S_Data_Stage::ID);
    }
};

TEST_F(Stages, TheLastRowSizesTheSlotsAndAChapterEndsAtItsFirstGap)
{
    packaged("level_list.json", levelRows({5001, 1001, 1002, 1004, 2010, 2003}));

    // The last row belongs to chapter 2, which makes 2 * 10 slots. Level 5001 lies beyond them and
    // is not kept.
    EXPECT_THAT(data().levelList, SizeIs(20));
    EXPECT_EQ(data().levelList[9].ID, 2010);
    // Slot 1003 is empty, so the list stops there, although 1004 exists and getLevelLastAward()
    // below does find it.
    EXPECT_THAT(levelsOf(1), ElementsAre(1001, 1002));
    for (const int chapter : {0, 5, INT_MAX, INT_MIN})
        EXPECT_THAT(levelsOf(chapter), IsEmpty());
    EXPECT_EQ(data().getLevelData(2003, false, false)->ID, 2003);
    EXPECT_EQ(data().getLevelData(1003, false, false)->ID, GameData::kEmptySlot);
    EXPECT_EQ(data().getLevelData(1010, false, false), nullptr);
    EXPECT_EQ(data().getLevelData(1, 4, false)->ID, 1004);
    EXPECT_EQ(data().getLevelLastAward(1, false).ID, 1004);
    EXPECT_TRUE(data().isLastLevel(1002, false));
    EXPECT_FALSE(data().isLastLevel(1001, false));
    // 1007 is followed by an empty slot just as 1002 is, but it is empty itself and so ends
    // nothing.
    EXPECT_FALSE(data().isLastLevel(1007, false));
}

TEST_F(Stages, RewardsNeedAllTheirColumnsAndOnlyMapRaidsCountDrops)
{
    const std::string rewards = R"("Award_type_01":3,"Id_01":1,"Award_type_02":1,"Id_02":0,"Num_02":500,
        "Drop_type_01":3,"Drop_type_07":4,"Drop_id_07":9,"Drop_Num_07":2)";
    packaged("level_list.json", R"([{"ID":1001,"world":1,"lv":1,"Drop_type_01":5,"Drop_id_01":6},
        {"ID":1001,"world":1,"lv":2,)" +
                                    rewards + "}]");
    packaged("Map_raid.json", R"([{"World_icon":12,"Layer_1":3,)" + rewards + "}]");

    const Level& level = *data().getLevelData(1001, false, false);
    // The rows share one id: lv comes from the first, while the drops of both are kept.
    EXPECT_EQ(level.lv, 1);
    // The first award lacks its count and is left out; an id of 0 is a value like any other.
    EXPECT_THAT(level.award, ElementsAre(FieldsAre(1, 0, 500)));
    EXPECT_THAT(level.drop, ElementsAre(FieldsAre(4, 9, 0), FieldsAre(5, 6, 0)));
    // The argument is matched with Layer_1, while the record's ID comes from World_icon.
    EXPECT_EQ(data().getMapLevelData(3)->ID, 12);
    EXPECT_THAT(data().getMapLevelData(3)->drop, ElementsAre(FieldsAre(4, 9, 2)));
}

TEST_F(Stages, AbsurdIdsDoNotSizeTheTables)
{
    packaged("level_list.json", R"([{"ID":1001,"world":1}, {"ID":1,"world":2000000000}])");
    packaged("JY_level_list.json", R"([{"ID":1,"world":-2000000000}])");
    packaged("dailymission.json", R"([{"ID":3}, {"ID":2000000000}, {"ID":0}, {"ID":1}])");

    EXPECT_THAT(levelsOf(1), ElementsAre(1001));
    EXPECT_THAT(data().eliteLevelList, IsEmpty());
    // Missions sit at the place of their ID, so the 0 in the middle is the unfilled slot of
    // mission 2. Rows with ID 0 or 2000000000 find no slot.
    EXPECT_THAT(column(data().missionList, &GameData::S_Data_Mission::ID), ElementsAre(1, 0, 3));
}

TEST_F(Stages, ProgressOpensChaptersAndLevels)
{
    packaged("stage_list.json", R"([{"ID":1},{"ID":2}])");
    packaged("level_list.json", levelRows({1001, 1002, 2001, 2002, 2003}));
    packaged("JY_stage_list.json", R"([{"ID":501},{"ID":502}])");
    packaged("JY_level_list.json", levelRows({501001, 502001}));

    // Progress is the last level won. After 1002 there is no 1003, so the next one is 2001. After
    // 2003 nothing is left: the current level falls back to 1001, and chapter 1 no longer counts
    // as over.
    const struct {
        int progress, current;
        bool secondChapter, level2002, firstChapterOver;
    } cases[] = {
        {0, 1001, false, false, false}, {1001, 1002, false, false, false}, {1002, 2001, true, false, true},
        {2001, 2002, true, true, true}, {2003, 1001, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.progress);
        GameData::setProgressSource([&](bool elite) { return elite ? GameData::kNoEliteProgress : c.progress; });
        EXPECT_EQ(data().getCurLevelID(false), c.current);
        EXPECT_EQ(data().isShowStage(2, false), c.secondChapter);
        EXPECT_EQ(data().isShowlevel(2002, false), c.level2002);
        EXPECT_EQ(data().isCurStageOver(1, false), c.firstChapterOver);
        EXPECT_TRUE(data().isShowStage(1, false) && data().isShowlevel(2001, false));
        EXPECT_FALSE(data().isShowStage(3, false));
    }

    // The source refers to the loop's case and must not be called after the loop. Without a source
    // there is no elite progress, so the first elite level is current.
    GameData::setProgressSource(nullptr);
    EXPECT_EQ(data().getCurLevelID(true), 501001);
    EXPECT_FALSE(data().isShowStage(502, true));
    // The third argument is used as the progress: 501001 is the only level of chapter 501, so
    // winning it opens 502.
    EXPECT_TRUE(data().isShowStage(502, true, 501001));
}

TEST_F(Stages, DailyChaptersOpenByWeekdayAndAreNewOncePerDay)
{
    packaged("Daily_stage_list.json", R"([{"ID":1},{"ID":2}])");
    packaged("Daily_raid.json",
             R"([{"Layer_1":2,"day_3":1,"day_7":2}, {"Layer_1":1,"day_3":1,"day_7":1}, {"Layer_1":2,"day_3":1}])");

    // The clock starts on a Wednesday, day_3. The order follows the raid rows, and chapter 2
    // appears once despite its two rows.
    EXPECT_THAT(dailyChapters(), ElementsAre(2, 1));
    data().markDailyStageOpened(2);
    GameData restarted;
    EXPECT_TRUE(restarted.isDailyStageNew(1));
    EXPECT_FALSE(restarted.isDailyStageNew(2));

    sandbox.clock().advance(4 * kDay);
    // Four days later it is Sunday, day_7. Chapter 2 has a 2 there, and only a 1 opens a chapter.
    EXPECT_THAT(dailyChapters(), ElementsAre(1));
    // The same object answers differently now, so the stored day is compared with the clock at
    // each question.
    EXPECT_TRUE(restarted.isDailyStageNew(2));
}

TEST_F(Stages, TheTowerIsOpenStrictlyInsideItsLocalPeriod)
{
    packaged("Rift_town.json", R"([
        {"Raidid":1,"op_year":2025,"op_month":3,"op_day":12,"op_hous":10,"ed_year":2025,"ed_month":3,"ed_day":13},
        {"Raidid":2,"op_year":2027}, {"Raidid":3,"op_year":2025,"op_month":13}, {"Raidid":4,"op_year":2026},
        {"Raidid":5,"op_year":-2147483648,"op_month":2147483647,"ed_year":1e30}])");
    const std::time_t opening = engine::ManualClock::kDefaultStart;

    EXPECT_EQ(data().getPagodaData(opening), nullptr);
    EXPECT_EQ(data().getPagodaData(opening + 1)->Raidid, 1);
    // The end has no hour and means midnight, 14 hours after 10 o'clock. Both the first and the
    // last second are outside the period.
    EXPECT_EQ(data().getPagodaData(opening + 14 * std::time_t{engine::kSecondsPerHour}), nullptr);
    // The nearest opening wins, not the first row: raid 2 stands earlier in the table but opens in
    // 2027. The extreme numbers of raid 5 must neither overflow nor be chosen.
    EXPECT_EQ(data().getNextPagodaData(opening)->Raidid, 3);
    EXPECT_EQ(data().getNextPagodaData(opening * 2), nullptr);
}

TEST_F(Stages, CutsceneLinesAreSortedByTheirMoment)
{
    packaged("data_story.json", R"([{"raid_id":1,"steps":1}, {"raid_id":1,"start_and_end":1,"steps":2},
        {"raid_id":1,"start_and_end":2,"steps":3}, {"raid_id":1,"steps":4}, {"raid_id":2,"start_and_end":3}])");
    const auto steps = &GameData::S_Data_FightCutscene::single_cutscene_contnt::steps;

    // Moment 3 belongs to none of the lists, yet its row still gives raid 2 a record; raid 3 has
    // no row and gives null.
    EXPECT_THAT(data().getCutsceneContent(2)->start_lines, IsEmpty());
    EXPECT_EQ(data().getCutsceneContent(3), nullptr);
    const auto& cutscene = *data().getCutsceneContent(1);
    // A missing start_and_end counts as the start, and lines keep the order of the table.
    EXPECT_THAT(column(cutscene.start_lines, steps), ElementsAre(1, 4));
    EXPECT_THAT(column(cutscene.win_lines, steps), ElementsAre(2));
    EXPECT_THAT(column(cutscene.wave_lines, steps), ElementsAre(3));
}
