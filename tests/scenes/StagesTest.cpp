#include "app/GameApplication.h"
#include "engine/scene/SceneStack.h"
#include "engine/ui/Widgets.h"
#include "model/GameUser.h"
#include "net/GameMsg.h"
#include "scenes/main/MainScene.h"
#include "scenes/stages/FuBenTimesTip.h"
#include "scenes/stages/FubenView.h"
#include "scenes/stages/JumpToFuben.h"
#include "scenes/stages/JumpToRift.h"
#include "scenes/stages/LevelAssistTip.h"
#include "scenes/stages/LevelTip.h"
#include "scenes/stages/LevelView.h"
#include "scenes/stages/RiftDialogs.h"
#include "scenes/stages/SaoDang.h"
#include "tests/scenes/HandServer.h"
#include "tests/scenes/InGame.h"
#include "tests/support/Frames.h"
#include "ui/dialogs/NoButtonPrompt.h"

#include <gtest/gtest.h>

namespace {

struct StagesTest : testing::Test {
    StagesTest()
    {
        startInGame(server.peer.port(), 30);
        user().last_highraid_id = GameData::kNoEliteProgress;
        // The screens open in story mode unless a test enters the daily raids, as the game's own entries choose.
        FubenView::isDayFuben = false;
        showMainScene();
    }

    static GameUser& user() { return *GameUser::getInstance(); }
    static MainScene& scene() { return *MainScene::getInstance(); }

    template <class Dialog>
    static Dialog* shown()
    {
        for (Node* child : scene().children())
            if (auto* dialog = dynamic_cast<Dialog*>(child))
                return dialog;
        return nullptr;
    }

    HandServer server;
};

TEST_F(StagesTest, AJumpReachesEveryClearedLevelAndTheNextOne)
{
    const struct {
        int playerLevel, progress, target;
        bool opens;
    } cases[] = {
        {30, 1003, 1004, true}, {30, 1003, 1005, false}, {30, 1006, 2001, true}, {4, 1006, 2001, false},
        {30, 6008, 3002, true}, {30, 6008, 1009, false}, {30, 0, 501001, true},  {30, 0, 501002, false},
    };
    for (const auto& [playerLevel, progress, target, opens] : cases) {
        user().self_player->level = playerLevel;
        user().last_raid_level.ID = progress;
        FubenView::isDayFuben = true;
        EXPECT_EQ(JumpToFuben::JumpToLevel(target, target > GameData::kNoEliteProgress), opens) << target;
        ASSERT_EQ(shown<LevelTip>() != nullptr, opens) << target;
        if (opens) {
            EXPECT_TRUE(widgetAt(shown<LevelTip>(), "saodang_bg")) << "not in daily mode";
            shown<LevelTip>()->close();
        }
    }
}

TEST_F(StagesTest, AJumpToARiftNeedsItsCounters)
{
    JumpToRift::JumpToLevel(1, 1);
    EXPECT_EQ(scene().viewList.size(), 1U);
    user().rift_raids[1] = {1, 2, 0};
    JumpToRift::JumpToLevel(1, 1);
    EXPECT_TRUE(shown<RiftDlg>());
}

TEST_F(StagesTest, AHelperChosenForAnEarlierFightIsNotSentWithTheNext)
{
    user().assist_player_id = 42;
    FubenView::showLevelAssistDlg(*GameData::getInstance()->getLevelData(1001, false, false), nullptr, nullptr, nullptr,
                                  false);
    ASSERT_TRUE(shown<LevelAssistTip>());
    EXPECT_EQ(user().assist_player_id, -1) << "before any helper is listed";
}

TEST_F(StagesTest, ARefusedFightClosesOnlyAChoiceThatShowsNothing)
{
    const auto& level = *GameData::getInstance()->getLevelData(1001, false, false);
    for (const int playerLevel : {4, 5}) {
        user().self_player->level = playerLevel;
        FubenView::showLevelAssistDlg(level, nullptr, nullptr, nullptr, false);
        ASSERT_TRUE(shown<LevelAssistTip>());
        if (playerLevel > 4)
            shown<LevelAssistTip>()->startFight();
        server.answer(clientpackage::clientall::MSG_REQ_RAID_FIGHT, "ret_raid_fight { IsOK: 6 }");
        LoopbackPeer::runFrames(5);
        EXPECT_EQ(shown<LevelAssistTip>() != nullptr, playerLevel > 4) << playerLevel;
        if (shown<LevelAssistTip>())
            shown<LevelAssistTip>()->close();
    }

    // An accepted fight without steps cannot be played back: the choice stays and the player is told.
    FubenView::showLevelAssistDlg(level, nullptr, nullptr, nullptr, false);
    shown<LevelAssistTip>()->startFight();
    server.answer(clientpackage::clientall::MSG_REQ_RAID_FIGHT, "ret_raid_fight { IsOK: 0 fightinfos {} }");
    LoopbackPeer::runFrames(5);
    EXPECT_TRUE(shown<LevelAssistTip>());
    const auto& prompts = engine::scenes().running()->children();
    EXPECT_TRUE(
        std::ranges::any_of(prompts, [](const auto& child) { return dynamic_cast<NoButtonPrompt*>(child.get()); }));
}

TEST_F(StagesTest, ALevelWithAFightRecordIsLimitedEvenWithoutItsRow)
{
    // Level 1001 has no row of daily limits: its record alone makes it limited, with no fight left to sweep.
    const auto& level = *GameData::getInstance()->getLevelData(1001, false, false);
    ASSERT_EQ(GameData::getInstance()->getNormallvData(level.ID), nullptr);
    user().last_raid_level.ID = 1003;
    user().special_raids[level.ID] = {};
    FubenView::isEliteFuben = false;
    FubenView::showLeveLDlg(level);
    ASSERT_TRUE(shown<LevelTip>());
    EXPECT_TRUE(widgetAt(shown<LevelTip>(), "9saodang_butten_text")->isVisible());
    EXPECT_TRUE(widgetAt(shown<LevelTip>(), "1saodang_butten")->isBright());
    shown<LevelTip>()->menuAfterTouch(widgetAt<Button>(shown<LevelTip>(), "1saodang_butten"));
    EXPECT_TRUE(shown<FuBenTimesTip>());
    shown<FuBenTimesTip>()->close();
    shown<LevelTip>()->close();

    // A level not yet cleared greys its sweeps out, and a tap still says why.
    FubenView::showLeveLDlg(*GameData::getInstance()->getLevelData(1005, false, false));
    ASSERT_TRUE(shown<LevelTip>());
    EXPECT_FALSE(widgetAt(shown<LevelTip>(), "1saodang_butten")->isBright());
    EXPECT_TRUE(widgetAt(shown<LevelTip>(), "1saodang_butten")->isTouchable());
}

TEST_F(StagesTest, ADailyRaidStartedAboveTheStoryLeavesItsScreensInStoryMode)
{
    scene().viewJumpByName("_jump_challenge");
    LevelView* levels = LevelView::create(1);
    scene().pushView(levels);
    const auto& level = *GameData::getInstance()->getLevelData(1001, false, false);
    FubenView::showLevelAssistDlg(level, nullptr, nullptr, nullptr, true);
    ASSERT_TRUE(FubenView::isDayFuben);
    shown<LevelAssistTip>()->close();

    levels->refresh();
    EXPECT_FALSE(FubenView::isDayFuben);
    FubenView::showLeveLDlg(level);
    ASSERT_TRUE(shown<LevelTip>());
    EXPECT_TRUE(widgetAt(shown<LevelTip>(), "saodang_bg")) << "not in daily mode";
}

TEST_F(StagesTest, DailyModeHasNoChestsAndCountsTheChaptersFights)
{
    user().daily_raids[1] = {1, 2, 0};
    scene().viewJumpByName("_jump_dailyChall");
    Widget* chapters = scene().getViewList(0);
    EXPECT_FALSE(widgetAt(chapters, "butten_chest")->isVisible());
    EXPECT_TRUE(nodeAt(chapters, "new_animation"));

    FubenView::showLeveLDlg(*GameData::getInstance()->getLevelData(1001, false, false));
    EXPECT_EQ(widgetAt<Text>(shown<LevelTip>(), "times_01")->text(), "2");
}

TEST_F(StagesTest, TheGuidesPointAtTheNewestOfTheirLevelsAfterEveryRefresh)
{
    const auto levelAt = [](const MainScene::Anchor& anchor) {
        const auto* row = dynamic_cast<LevelBtn*>(anchor.get());
        return row && row->parent() ? row->record.ID : 0;
    };
    user().self_player->level = 3;
    scene().pushView(LevelView::create(1));
    for (const auto& [progress, second, third] : {std::array{0, 1001, 1001}, {1001, 1002, 1002}, {1002, 1002, 1003}}) {
        user().last_raid_level.ID = progress;
        scene().Refresh_lastView();
        EXPECT_EQ(levelAt(MainScene::guide_raid_level_low_1), 1001);
        EXPECT_EQ(levelAt(MainScene::guide_raid_level_low_2), second);
        EXPECT_EQ(levelAt(MainScene::guide_raid_level_low_3), third);
    }
}

TEST_F(StagesTest, SweepRowsCatchUpAfterAStallAndDropWhatDoesNotFit)
{
    const SaoDang::SAODANG_TIP run{.pets = std::vector(9, 7), .items = {1, 2}, .souls = {4, 7, 13}};
    SaoDang* results = SaoDang::create(std::vector(10, run));
    results->update(60);
    stepFrames(10);
    EXPECT_EQ(widgetAt(results, "getitem_lay")->children().size(), 10U);
    EXPECT_EQ(widgetAt(results, "item_04")->children().size(), 1U);

    // A pet and a good of one run stand side by side on one line.
    const Ptr<SaoDangItem> few = SaoDangItem::create({.pets = {7}, .items = {1}}, 1);
    ASSERT_TRUE(few);
    const Widget* pet = widgetAt(few.get(), "pet_face01");
    const Widget* good = widgetAt(few.get(), "item_01");
    EXPECT_EQ(pet->y(), good->y());
    EXPECT_GT(pet->x(), good->x());
    const Ptr<SaoDangItem> many = SaoDangItem::create({.pets = std::vector(6, 7), .items = {1}}, 2);
    EXPECT_LT(few->size().height, many->size().height) << "one line saved";
}

} // namespace
