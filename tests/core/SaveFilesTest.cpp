/*
 * Checks what the game keeps in its writable folder: options, fight settings, server data, setting
 * versions and texts sent by the server. A restart is played by building a second GameData or
 * GameSave, which reads the files anew while the first object keeps its values in memory. Setters
 * change memory alone, and a separate save call writes the file. The last test limits the file
 * size of the whole process and has to lift that limit again before it checks anything.
 */
#include "core/GameSave.h"
#include "engine/audio/Audio.h"
#include "engine/base/Files.h"
#include "tests/core/SmallPack.h"

#include <sys/resource.h>

#include <csignal>

using namespace testing;

class SaveFiles : public SmallPack {
protected:
    static std::string saved(const std::string& name)
    {
        // Reads the file itself, past any values held in memory; "absent" tells a missing file
        // from an empty one.
        return engine::files::read(GameSys::getWriteResDir(name)).value_or("absent");
    }
};

TEST_F(SaveFiles, MissingAndDamagedFilesBecomeTheDefaults)
{
    // Three kinds of damage: a text cut off in the middle, a list without its element and, for
    // severdata.json, no file at all.
    writable("SystemSet.json", R"({"Info":[{"Mus)");
    writable("MapButton.json", "[]");
    // A time with a fraction is no time of today's, so every daily chapter is new again.
    packaged("Daily_stage_list.json", R"([{"ID":1}])");
    writable("PlayerTip.json", fmt::format(R"([{{"cur_time":{}.5,"ids":[0]}}])", engine::ManualClock::kDefaultStart));
    EXPECT_TRUE(data().isDailyStageNew(1));
    EXPECT_EQ(data().optionMusic, 1);
    EXPECT_EQ(GameSave::getInstance()->getFightSpeed(), 1);

    // Reading has also written the defaults back, so the next start finds whole files.
    EXPECT_EQ(saved("SystemSet.json"),
              R"({"Info":[{"Music":1,"Effect":1,"VisitMap":0,"RecoverTL":0,"GetTL":0,"Gather":0}]})");
    EXPECT_EQ(saved("MapButton.json"), R"([{"fightspeed":1,"fightauto":0,"todaymaphunt":0}])");
    EXPECT_EQ(saved("severdata.json"), R"([{"severName":"","severIP":"","severPort":0}])");
}

TEST_F(SaveFiles, OptionsSurviveARestartAndMuteTheMusic)
{
    // A sound stored as 0 in any element is switched off, though a later element stores it as 1.
    writable("SystemSet.json",
             R"({"Info":[{"Music":1,"Effect":0,"GetTL":1}, {"Music":0,"Effect":"no"}, {"Music":1}]})");
    data().optionGather = 1;
    EXPECT_EQ(engine::audio().musicVolume(), 0);
    EXPECT_EQ(engine::audio().effectVolume(), 0);
    // The option takes the last readable value, while the sound obeys any stored 0: Music reads 1,
    // 0, 1 and ends as 1 with the volume at 0. The text "no" does not replace the 0 of Effect.
    EXPECT_THAT((std::array{data().optionMusic, data().optionEffect}), ElementsAre(1, 0));
    data().SaveJson("SystemSet.json");

    const GameData again;
    EXPECT_THAT((std::array{again.optionMusic, again.optionEffect, again.optionGetTL, again.optionGather}),
                ElementsAre(1, 0, 1, 1));
}

TEST_F(SaveFiles, ReadingThePlayersFilesAgainKeepsNothingOfWhatWasReadBefore)
{
    packaged("Daily_stage_list.json", R"([{"ID":1}])");
    writable("SystemSet.json", R"({"Info":[{"VisitMap":1,"Gather":1}]})");
    data().markDailyStageOpened(1);
    ASSERT_FALSE(data().isDailyStageNew(1));
    ASSERT_EQ(data().optionVisitMap, 1);

    // A folder without the files, as another player's or a new sandbox's is.
    for (const char* name : {"SystemSet.json", "PlayerTip.json"})
        engine::files::remove(GameSys::getWriteResDir(name));
    // Values must fall back to their defaults first, since a missing file brings nothing that
    // could overwrite the old ones.
    data().readPlayerFiles();
    EXPECT_TRUE(data().isDailyStageNew(1));
    EXPECT_THAT((std::array{data().optionMusic, data().optionEffect, data().optionVisitMap, data().optionGather}),
                ElementsAre(1, 1, 0, 0));
}

TEST_F(SaveFiles, ValuesReachTheirFileOnlyWhenAsked)
{
    GameSave save;
    save.setFightAuto(true);
    // A hunt in 2041, past what 32 bits hold.
    save.setTodaymaphunt(2240524800);
    // Quotes and letters outside ASCII must survive being written as JSON and read back.
    save.setSeverData({"\"Dawn\" 一区", "10.0.0.1", 1131});
    EXPECT_TRUE(save.needSavedJson("severdata.json"));
    EXPECT_FALSE(save.needSavedJson("other.json"));
    // A fresh object reads the disk, where the fight setting is still the old one: so far only the
    // server file has been written.
    EXPECT_FALSE(GameSave().getFightAuto());
    EXPECT_TRUE(save.needSavedJson("MapButton.json"));

    const GameSave again;
    GameSave::E_SAVE_SEVER server;
    again.getSeverData(server);
    EXPECT_THAT(server, FieldsAre("\"Dawn\" 一区", "10.0.0.1", 1131));
    EXPECT_TRUE(again.getFightAuto());
    EXPECT_EQ(again.getTodaymaphunt(), 2240524800);
}

TEST_F(SaveFiles, TheNinthSettingVersionIsNeitherPackagedNorSaved)
{
    packaged("data_version.json", R"([{"id":8,"version":2}, {"id":9,"version":5}, {"id":0,"version":1}])");
    // Row id n fills slot n - 1, so id 8 lands in slot 7. Ids 9 and 0 are passed over.
    EXPECT_THAT(data().settingVersion, ElementsAre(0, 0, 0, 0, 0, 0, 0, 2, 0));

    data().settingVersion.fill(7);
    EXPECT_TRUE(GameSave::getInstance()->createjson("data_version.json"));
    // The saved 7 wins over the packaged 2 in slot 7, and the ninth slot stays 0 although it held
    // 7 in memory.
    EXPECT_THAT(GameData().settingVersion, ElementsAre(7, 7, 7, 7, 7, 7, 7, 7, 0));
}

TEST_F(SaveFiles, AServerTextIsWrittenUnchangedOrReportedAsLost)
{
    // The length 8 is needed: without it the string would end at the zero byte, after "not".
    const std::string text("not\0json", 8);
    EXPECT_TRUE(GameSave::getInstance()->createMsgJson("g_text.json", text, "string/"));
    EXPECT_EQ(saved("string/g_text.json"), text);

    // With a plain file of that name in the way, the folder cannot be made, and the call has to
    // say so.
    writable("data", "a file in the folder's place");
    EXPECT_FALSE(GameSave::getInstance()->createMsgJson("PVP_shop.json", "[]", "data/"));
}

TEST(Utilities, TimeTexts)
{
    const char* const durations[] = {"01:02:05", "02:05", "01:02", "", ""};
    const char* const dates[] = {"2025/3/12", "3/12", "12", "3", ""};
    for (int format = 0; format < 5; ++format) {
        // 3725.9 seconds are 1 hour, 2 minutes and 5.9 seconds; the fraction is cut. Formats that
        // are not known give an empty text.
        EXPECT_EQ(GameData::getTimeStr(3725.9f, format), durations[format]);
        EXPECT_EQ(GameData::getTimeMonStr(engine::ManualClock::kDefaultStart, format), dates[format]);
    }
    EXPECT_EQ(GameData::getCurTime(3600).tm_hour, 11);
    EXPECT_EQ(GameData::timeSec(engine::ManualClock::kDefaultStart - 5), -5);
    // The distance to now is far beyond an int and stops at its lowest value instead of wrapping
    // round.
    EXPECT_EQ(GameData::timeSec(LONG_MIN), INT_MIN);
}

TEST(Utilities, RandomNumbersStayInTheirRangeEvenWhenItIsEmpty)
{
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i)
        drawn.insert(GameData::rand_num(6, 1));
    // The bounds may come in either order, and the upper one is never drawn. With 200 draws,
    // missing one of the five numbers is practically impossible.
    EXPECT_THAT(drawn, ElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(GameData::rand_num(3, 3), 3);
}

// No file may grow past a few bytes, as on a full disk: nothing saved is lost, and the next start finds it.
TEST_F(SaveFiles, AFullDiskKeepsWhatWasSavedBefore)
{
    GameSave save;
    save.setFightSpeed(2);
    save.setSeverData({"Dawn", "10.0.0.1", 1131});
    ASSERT_TRUE(save.needSavedJson(GameSave::kMapButtonFile) && save.needSavedJson(GameSave::kServerFile));
    ASSERT_TRUE(save.createMsgJson("Event_VIP.json", R"([{"id":1}])", "data/"));
    data().optionMusic = 0;
    data().SaveJson(GameData::kOptionsFile);

    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Eight bytes are fewer than the shortest text saved here, which has ten. Only the soft limit
    // is lowered, because a process without privileges could not raise the hard one again.
    const rlimit full{8, limit.rlim_max};
    // Writing past the limit raises SIGXFSZ, which ends the process by default. When it is
    // ignored, the write fails with an error that the code can report.
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    save.setFightSpeed(1);
    save.setSeverData({"Dusk", "10.0.0.2", 1132});
    // The chain reaches the next call only if the one before returned false, so all three are
    // tried when all fail.
    const bool savedAnything = save.needSavedJson(GameSave::kMapButtonFile) ||
                               save.needSavedJson(GameSave::kServerFile) ||
                               save.createMsgJson("Event_VIP.json", R"([{"id":1},{"id":2}])", "data/");
    data().optionMusic = 1;
    data().SaveJson(GameData::kOptionsFile);
    // The limit goes before the signal handler comes back, so no write can meet the limit with the
    // default handler in place.
    setrlimit(RLIMIT_FSIZE, &limit);
    signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(savedAnything);
    const GameSave again;
    GameSave::E_SAVE_SEVER server;
    again.getSeverData(server);
    EXPECT_THAT(server, FieldsAre("Dawn", "10.0.0.1", 1131));
    EXPECT_EQ(again.getFightSpeed(), 2);
    EXPECT_EQ(saved("data/Event_VIP.json"), R"([{"id":1}])");
    EXPECT_EQ(GameData().optionMusic, 0);
}
