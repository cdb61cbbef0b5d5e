/*
 * Drives jumps, fights and sweeps of the stage screens inside the running main scene, with a test
 * server giving the replies. Tests set progress and counters on the shared GameUser, open a
 * screen, call its tap handlers and answer the request that follows. Dialogs are then found by
 * type among the main scene's children, so whether one is there shows if it opened, stayed or
 * closed. FubenView keeps its mode in static flags that outlive its screens, which is why the
 * fixture resets the daily one before the main scene is shown.
 */
#include "app/GameApplication.h"
#include "engine/scene/SceneStack.h"
#include "engine/ui/Widgets.h"
#include "model/GameUser.h"
#include "net/GameMsg.h"
#include "scenes/main/MainScene.h"
#include "scenes/social/UserInfoView.h"
#include "scenes/stages/FuBenTimesTip.h"
#include "scenes/stages/FubenView.h"
#include "scenes/stages/JumpToFuben.h"
#include "scenes/stages/JumpToRift.h"
#include "scenes/stages/LevelAssistTip.h"
#include "scenes/stages/LevelTip.h"
#include "scenes/stages/LevelView.h"
#include "scenes/stages/RiftDialogs.h"
#include "scenes/stages/SaoDang.h"
#include "scenes/worldmap/Exploreing_info.h"
#include "scenes/worldmap/MapRules.h"
#include "tests/scenes/HandServer.h"
#include "tests/scenes/InGame.h"
#include "tests/support/Frames.h"
#include "ui/dialogs/NoButtonPrompt.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// The prompt of an accepted fight that cannot be played back.
constexpr std::string_view kUnplayable = "The fight couldn't start. Please try again.";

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

    // Gives the first direct child of that type, or null. Null is read as closed, and the jump
    // test looks again without stepping a frame, so close() has to take a dialog off the scene at
    // once.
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
    // Progress 1003 opens 1004 but not 1005. Level 1006 ends its chapter, so 2001 comes next,
    // though a player of level 4 is still refused there. With progress at 6008 the earlier 3002 is
    // open, but 1009 is not, although its number is lower. Without elite progress only the first
    // elite level, 501001, opens.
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
        // Starts each jump in the wrong mode on purpose: the jump has to put story mode back,
        // which the tip shows by having saodang_bg.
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
    // Only the root view is left on the stack, so the jump without counters has opened no screen.
    EXPECT_EQ(scene().viewList.size(), 1U);
    user().rift_raids[1] = {1, 2, 0};
    JumpToRift::JumpToLevel(1, 1);
    EXPECT_TRUE(shown<RiftDlg>());
}

TEST_F(StagesTest, AHelperChosenForAnEarlierFightIsNotSentWithTheNext)
{
    // Stands for a helper picked for an earlier fight. Opening the choice must already reset it to
    // -1, which means no helper.
    user().assist_player_id = 42;
    FubenView::showLevelAssistDlg(*GameData::getInstance()->getLevelData(1001, false, false), nullptr, nullptr, nullptr,
                                  false);
    ASSERT_TRUE(shown<LevelAssistTip>());
    EXPECT_EQ(user().assist_player_id, -1) << "before any helper is listed";
}

TEST_F(StagesTest, ARefusedFightClosesOnlyAChoiceThatShowsNothing)
{
    const auto& level = *GameData::getInstance()->getLevelData(1001, false, false);
    // At level 4 the choice has nothing to show and sends the fight by itself; at level 5 it waits
    // for startFight. After a refusal the first has to close, while the second stays so that the
    // player can choose again.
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
}

// An accepted fight without steps cannot be played back: the choice stays, the player is told, and no try is spent.
TEST_F(StagesTest, AnAcceptedFightThatCannotBePlayedStaysAChoiceAndCostsNoTry)
{
    using clientpackage::clientall;
    const GameData& data = *GameData::getInstance();
    const auto& story = *data.getLevelData(1001, false, false);
    const auto& daily = *data.getLevelData(1, 1, true);
    const GameData::S_Data_Rift* rift = data.getRiftData(1, 1);
    const GameData::S_Data_Pagoda* tower = data.getPagodaLevelData(1, 1);
    ASSERT_TRUE(rift && tower);
    // Rift and tower fights have no campaign level, so they pass this one with an ID of -1 and are
    // told apart by the row that comes with it.
    campaign::Level none;
    none.ID = -1;
    // Each counted kind of fight starts with two tries, so one spent by mistake would show as 1 at
    // the end.
    user().daily_raids[daily.world] = {daily.world, 2, 0};
    user().rift_raids[rift->Layer_1] = {rift->Layer_1, 2, 0};
    user().pagoda_raids[tower->Layer_1] = {tower->Layer_1, 2, 0};

    // The level is held by reference, so the levels it names have to outlive the table.
    const struct {
        const campaign::Level& level;
        const GameData::S_Data_Rift* rift;
        const GameData::S_Data_Pagoda* tower;
        bool daily;
        int request;
        const char* reply;
    } fights[] = {
        {story, nullptr, nullptr, false, clientall::MSG_REQ_RAID_FIGHT, "ret_raid_fight"},
        {daily, nullptr, nullptr, true, clientall::MSG_REQ_DAILYRAID_FIGHT, "ret_dailyraid_fight"},
        {none, rift, nullptr, false, clientall::MSG_REQ_RIFT_FIGHT, "ret_rift_fight"},
        {none, nullptr, tower, false, clientall::MSG_REQ_ACTIVE_FIGHT, "ret_active_fight"},
    };
    for (const auto& fight : fights) {
        FubenView::showLevelAssistDlg(fight.level, nullptr, fight.rift, fight.tower, fight.daily);
        ASSERT_TRUE(shown<LevelAssistTip>()) << fight.reply;
        shown<LevelAssistTip>()->startFight();
        // An IsOK of 0 accepts the fight, but the empty fightinfos holds no step to play back.
        server.answer(fight.request, std::string(fight.reply) + " { IsOK: 0 fightinfos {} }");
        LoopbackPeer::runFrames(5);
        EXPECT_TRUE(shown<LevelAssistTip>()) << fight.reply;
        NoButtonPrompt* prompt = nullptr;
        for (Node* child : engine::scenes().running()->children())
            prompt = prompt ? prompt : dynamic_cast<NoButtonPrompt*>(child);
        ASSERT_TRUE(prompt) << fight.reply;
        EXPECT_EQ(widgetAt<Text>(prompt, "error_text2")->text(), kUnplayable);
        // The prompt and the choice are cleared away before the next fight; left standing, they
        // would be found again and hide that the next fight showed none.
        prompt->close();
        shown<LevelAssistTip>()->close();
        stepFrames(1);
    }
    EXPECT_EQ(user().getDayLeveltimes(daily.world), 2);
    EXPECT_EQ(user().getRiftData(rift->Layer_1)->times, 2);
    EXPECT_EQ(user().getPagodaData(tower->Layer_1)->times, 2);
}

// A map raid from its cell and a friend duel are told alike, and their dialog stays; a refusal shows nothing.
TEST_F(StagesTest, AMapRaidOrADuelThatCannotBePlayedSaysSoAndKeepsItsDialog)
{
    using clientpackage::clientall;
    // Horns are in store so that a lack of them cannot be what stops the map raid.
    user().addItem(worldmap::kHorn, 5);
    UserMapExplore raid;
    raid.has_raid = true;
    raid.explore_setting = 1;
    raid.explore_icon = 4;
    auto other = std::make_shared<UserPlayer>();
    other->id = 77;
    other->name = "Rival";

    // Counts the prompts on the scene, and closes them.
    const auto prompts = [] {
        int count = 0;
        for (Node* child : engine::scenes().running()->children())
            if (auto* prompt = dynamic_cast<NoButtonPrompt*>(child)) {
                EXPECT_EQ(widgetAt<Text>(prompt, "error_text2")->text(), kUnplayable);
                prompt->close();
                ++count;
            }
        return count;
    };
    // The first reply accepts without anything to play and must raise one prompt; the second
    // refuses and must raise none.
    const struct {
        const char* answer;
        int prompts;
    } replies[] = {{"IsOK: 0 fightinfos {}", 1}, {"IsOK: 1", 0}};
    // Each of the two replies goes through both screens, which makes four rounds, and each round
    // needs a new dialog. That is why open is a function.
    const struct {
        std::function<GameDlg*()> open;
        const char* button;
        int request;
        const char* reply;
    } screens[] = {
        {[&] { return engine::create<Exploreing_info>("cell", raid); }, "chuji_butten",
         clientall::MSG_REQ_MAPRAID_FIGHT, "ret_mapraid_fight"},
        {[&] { return UserInfoView::create(other); }, "Button_text_pk", clientall::MSG_REQ_FRIENDPK, "ret_friend_pk"},
    };
    for (const auto& [answer, expected] : replies) {
        for (const auto& screen : screens) {
            SCOPED_TRACE(std::string(screen.reply) + " " + answer);
            // The weak pointer lets the check after the reply see a dialog that has been
            // destroyed, where a plain pointer would dangle.
            const WeakPtr<GameDlg> dialog = screen.open();
            ASSERT_TRUE(dialog);
            scene().addChild(dialog.get());
            stepFrames(1);
            dialog->menuAfterTouch(widgetAt<Button>(dialog, screen.button));
            server.answer(screen.request, std::string(screen.reply) + " { " + answer + " }");
            LoopbackPeer::runFrames(5);
            // The parent is checked too, since a dialog taken off the scene may still be alive.
            ASSERT_TRUE(dialog && dialog->parent() == &scene()) << "the dialog stays";
            EXPECT_EQ(prompts(), expected);
            dialog->close();
            stepFrames(1);
        }
    }
}

TEST_F(StagesTest, ALevelWithAFightRecordIsLimitedEvenWithoutItsRow)
{
    // Level 1001 has no row of daily limits: its record alone makes it limited, with no fight left to sweep.
    const auto& level = *GameData::getInstance()->getLevelData(1001, false, false);
    ASSERT_EQ(GameData::getInstance()->getNormallvData(level.ID), nullptr);
    // Progress 1003 makes 1001 a cleared level and leaves 1005, used at the end, uncleared.
    user().last_raid_level.ID = 1003;
    user().special_raids[level.ID] = {};
    // The fixture does not reset this flag, so the test chooses the story levels itself.
    FubenView::isEliteFuben = false;
    FubenView::showLeveLDlg(level);
    ASSERT_TRUE(shown<LevelTip>());
    EXPECT_TRUE(widgetAt(shown<LevelTip>(), "9saodang_butten_text")->isVisible());
    // The button stays bright with no fight left because its tap still leads somewhere: to the
    // dialog about the times.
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
    // Puts a story screen in place first, so that the daily fight opens above it and there is
    // something to come back to.
    scene().viewJumpByName("_jump_challenge");
    LevelView* levels = LevelView::create(1);
    scene().pushView(levels);
    const auto& level = *GameData::getInstance()->getLevelData(1001, false, false);
    // The last argument alone turns daily mode on, even for a story level, and closing the dialog
    // does not have to turn it off again.
    FubenView::showLevelAssistDlg(level, nullptr, nullptr, nullptr, true);
    ASSERT_TRUE(FubenView::isDayFuben);
    shown<LevelAssistTip>()->close();

    // The refresh of the story screen that is uncovered must take the flag back; otherwise the
    // level opened next would show the daily dialog.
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
    // The 2 is what the record of chapter 1 above has left, as daily fights are counted by chapter
    // and not by level.
    EXPECT_EQ(widgetAt<Text>(shown<LevelTip>(), "times_01")->text(), "2");
}

TEST_F(StagesTest, TheGuidesPointAtTheNewestOfTheirLevelsAfterEveryRefresh)
{
    // Gives 0 for an empty anchor, for one on something else and for a row without a parent, so a
    // row that a refresh has thrown out does not count even if it is still alive.
    const auto levelAt = [](const MainScene::Anchor& anchor) {
        const auto* row = dynamic_cast<LevelBtn*>(anchor.get());
        return row && row->parent() ? row->record.ID : 0;
    };
    user().self_player->level = 3;
    scene().pushView(LevelView::create(1));
    // Each guide points at the newest open level up to its own. With no progress all three share
    // 1001; after 1001 the second and third move on to 1002; after 1002 the second stays there and
    // the third goes on to 1003.
    for (const auto& [progress, second, third] : {std::array{0, 1001, 1001}, {1001, 1002, 1002}, {1002, 1002, 1003}}) {
        user().last_raid_level.ID = progress;
        // The refresh replaces the rows, so the anchors have to be set again each time.
        scene().Refresh_lastView();
        EXPECT_EQ(levelAt(MainScene::guide_raid_level_low_1), 1001);
        EXPECT_EQ(levelAt(MainScene::guide_raid_level_low_2), second);
        EXPECT_EQ(levelAt(MainScene::guide_raid_level_low_3), third);
    }
}

TEST_F(StagesTest, SweepRowsCatchUpAfterAStallAndDropWhatDoesNotFit)
{
    // Nine pets and 2 + 3 = 5 goods, more than a row has places for.
    const SaoDang::SAODANG_TIP run{.pets = std::vector(9, 7), .items = {1, 2}, .souls = {4, 7, 13}};
    SaoDang* results = SaoDang::create(std::vector(10, run));
    // A single update of 60 seconds stands for the stall: all ten rows are due at once and must
    // come without an update for each.
    results->update(60);
    stepFrames(10);
    EXPECT_EQ(widgetAt(results, "getitem_lay")->children().size(), 10U);
    // Of the five goods the fourth lands here alone, and nothing left over is piled on top of it.
    EXPECT_EQ(widgetAt(results, "item_04")->children().size(), 1U);

    // A pet and a good of one run stand side by side on one line.
    const Ptr<SaoDangItem> few = SaoDangItem::create({.pets = {7}, .items = {1}}, 1);
    ASSERT_TRUE(few);
    const Widget* pet = widgetAt(few.get(), "pet_face01");
    const Widget* good = widgetAt(few.get(), "item_01");
    EXPECT_EQ(pet->y(), good->y());
    EXPECT_GT(pet->x(), good->x());
    // Six pets leave no room beside them for the good, which takes a line of its own and makes
    // this row the taller one.
    const Ptr<SaoDangItem> many = SaoDangItem::create({.pets = std::vector(6, 7), .items = {1}}, 2);
    EXPECT_LT(few->size().height, many->size().height) << "one line saved";
}

} // namespace
