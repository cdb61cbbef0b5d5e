/*
 * Checks the services beside the tables: background music, folder creation and text lookup. Each
 * test starts from an empty pack and puts in the files it needs, at times between two lookups, to
 * show when a file is read and when a kept result answers instead. Observers and log sinks refer
 * to local variables, so each test removes its own before it ends.
 */
#include "core/GameStr.h"
#include "core/GameSys.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

class Services : public testing::Test {
protected:
    Services() { sandbox.useEmptyPack(); }

    Sandbox& sandbox = Sandbox::current();
};

TEST_F(Services, OnlyTheLoopingTrackThatPlaysIsNotRestarted)
{
    sandbox.put("music/a.mp3", "");
    int starts = 0;
    engine::audio().setObserver([&](const std::string&) { ++starts; });
    GameSys* sys = GameSys::getInstance();

    sys->playBackMusic("a.mp3", true);
    // Switching the music off only turns the volume down; the track goes on, so asking for it
    // again starts nothing.
    sys->setBackMusicOn(false);
    sys->playBackMusic("a.mp3", true);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(engine::audio().musicVolume(), 0);

    sys->stopBackMusic();
    sys->playBackMusic("a.mp3", false);
    sys->playBackMusic("a.mp3", false);
    // One start from the loop and two from the calls without looping, which start the track each
    // time.
    EXPECT_EQ(starts, 3);
    engine::audio().setObserver({});
}

TEST_F(Services, CreatingAFolderReportsFailure)
{
    // The parent folder does not exist yet, and only one level is created per call, so this has to
    // come before "maps" is made.
    EXPECT_FALSE(gameCreateDir(GameSys::getWriteResDir("maps/17")));
    EXPECT_TRUE(gameCreateDir(GameSys::getWriteResDir("maps")));
    EXPECT_TRUE(gameCreateDir(GameSys::getWriteResDir("maps")));
    sandbox.put(GameSys::getWriteResDir("file"), "");
    EXPECT_FALSE(gameCreateDir(GameSys::getWriteResDir("file")));
}

TEST_F(Services, TextsNeedTheDefaultTableAndLoadOthersOnDemand)
{
    EXPECT_EQ(GameStr::getInstance(), nullptr);
    sandbox.put("string/ch_text.json", R"([{"id": "ok", "text": "Fine"}, {"id": "ok", "text": "OK"}])");
    sandbox.put("string/tips.json", R"([{"id": "tips_1", "text": "Hello"}])");
    // The earlier null was not final: with the table in place, the next call succeeds.
    GameStr* texts = GameStr::getInstance();
    ASSERT_NE(texts, nullptr);

    // For a repeated id the last row wins.
    EXPECT_EQ(texts->getStringByName("ok"), "OK");
    // The lookup that loads a table answers an unknown id with an empty text, later ones with the
    // id itself.
    EXPECT_EQ(texts->getStringByName("tips_2", "tips"), "");
    EXPECT_EQ(texts->getStringByName("tips_2", "tips"), "tips_2");
    EXPECT_EQ(texts->getStringByName("tips_1", "tips"), "Hello");

    // A table that is there but broken is told apart from one that is missing, once.
    std::vector<std::string> log;
    engine::setLogSink([&](std::string_view line) { log.emplace_back(line); });
    sandbox.put("string/dialogue.json", R"([{"id": "dia_1", "te)");
    EXPECT_EQ(texts->getStringByName("dia_1", "dialogue"), "");
    EXPECT_EQ(texts->getStringByName("dia_1", "dialogue"), "");
    EXPECT_EQ(texts->getStringByName("lv_1", "level_text"), "");
    engine::setLogSink(nullptr);
    // Two lookups in the broken table leave one line in the log.
    EXPECT_THAT(log, testing::ElementsAre("text table string/dialogue.json does not parse",
                                          "missing resource: string/level_text.json"));
    EXPECT_THAT(engine::takeMissingResources(), testing::ElementsAre("string/level_text.json"));
}

TEST_F(Services, TheServersTextsComeFirstAndAreReadOnce)
{
    const std::string serverCopy = GameSys::getWriteResDir("string/huodong_text.json");
    sandbox.put("string/ch_text.json", "[]");
    sandbox.put("string/huodong_text.json", R"([{"id": "ZH", "text": "packaged"}, {"id": "MS", "text": "own"}])");
    const auto text = [](const std::string& id) {
        return GameStr::getInstance()->getLocalorSaveStringByName(id, "huodong_text");
    };

    sandbox.put(serverCopy, R"([{"id": "ZH", "te)");
    EXPECT_EQ(text("ZH"), "packaged");
    sandbox.put(serverCopy, R"([{"id": "ZH", "text": "sent"}])");
    // The broken copy was not remembered as read, so a whole one is still picked up. From here on
    // the text is kept, and "later" goes unseen.
    EXPECT_EQ(text("ZH"), "sent");
    sandbox.put(serverCopy, R"([{"id": "ZH", "text": "later"}])");
    EXPECT_EQ(text("ZH"), "sent");
    // An id that the server's copy lacks shows the packaged text, never the id itself.
    EXPECT_EQ(text("MS"), "own");
    // Asked twice, because a plain lookup changes its answer for an unknown id on the second call.
    EXPECT_EQ(text("MS"), "own");
}
