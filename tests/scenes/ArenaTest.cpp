/*
 * Checks the arena's rows and dialogs: rank rows, log rows, the two purchases and the start of a
 * challenge. Rows are built directly through their create calls and read back by widget path, with
 * no request sent. Purchases and the challenge take the whole way round: the test sets the
 * player's record, triggers the button, has the hand-worked server answer, runs frames, then reads
 * the prompt and the record. The main scene has to run first, because dialogs are looked up on the
 * running scene.
 */
#include "app/GameApplication.h"
#include "engine/base/Clock.h"
#include "engine/scene/SceneStack.h"
#include "engine/ui/Widgets.h"
#include "model/GameUser.h"
#include "model/records/Listings.h"
#include "net/GameMsg.h"
#include "scenes/FightScene/FightScene.h"
#include "scenes/arena/ArenaLogDlg.h"
#include "scenes/arena/FightPVP.h"
#include "scenes/arena/ShowRank.h"
#include "scenes/main/MainScene.h"
#include "tests/scenes/HandServer.h"
#include "tests/scenes/InGame.h"
#include "tests/support/Frames.h"
#include "ui/Fill.h"
#include "ui/dialogs/DiamondTip.h"
#include "ui/dialogs/NoButtonPrompt.h"

#include <gtest/gtest.h>

using clientpackage::clientall;

namespace {

// The prompt of an accepted fight that cannot be played back.
constexpr std::string_view kUnplayable = "The fight couldn't start. Please try again.";

struct ArenaTest : testing::Test {
    // The server is a member, so it is built before this body runs and its port is known when the
    // game connects.
    ArenaTest()
    {
        startInGame(server.peer.port(), 30);
        showMainScene();
    }

    static GameUser& user() { return *GameUser::getInstance(); }

    // A path without a number widget gives an empty text, so a renamed widget fails the comparison
    // instead of crashing the run.
    static std::string textOf(Node* root, std::string_view path)
    {
        const auto* number = widgetAt<engine::NumberText>(root, path);
        return number ? number->text() : "";
    }

    /// The first dialog of the type on the running scene.
    template <class Dialog>
    static Dialog* shown()
    {
        for (Node* child : engine::scenes().running()->children())
            if (auto* dialog = dynamic_cast<Dialog*>(child); dialog && dialog->parent())
                return dialog;
        return nullptr;
    }

    HandServer server;
};

TEST_F(ArenaTest, EachRankHasItsStyleAndItsNumber)
{
    // Ranks 7 and 10 share the panel of style 4 but have a picture each. From 11 on there is no
    // picture, and the rank is written as a number, so 250 reads "250" on the panel of style 11.
    const struct {
        int rank;
        const char* style;
        const char* picture;
    } cases[] = {
        {1, "1st", "pvpui/paiming_1st.png"},
        {2, "2nd", "pvpui/paiming_2nd.png"},
        {3, "3rd", "pvpui/paiming_3rd.png"},
        {7, "4", "pvpui/paiming_7.png"},
        {10, "4", "pvpui/paiming_10.png"},
        {11, "11", nullptr},
        {250, "11", nullptr},
    };
    Ptr<ArenaRankBar::List> list = ArenaRankBar::List::create();
    for (const auto& [rank, style, picture] : cases) {
        EXPECT_EQ(ArenaRankBar::styleOf(rank), style);
        const Ptr<ArenaRankBar> row =
            ArenaRankBar::create(std::make_shared<UserJJC>(UserJJC{rank, 5, "Ann", 1, 9}), list.get());
        ASSERT_TRUE(row) << rank;
        const std::string panel = std::string("paihang_") + style;
        if (picture)
            EXPECT_EQ(widgetAt<engine::ImageBox>(row.get(), panel + "/" + style + "num")->pictureName(), picture);
        else
            EXPECT_EQ(textOf(row.get(), panel + "/paihang11_num"), std::to_string(rank));
    }
}

TEST_F(ArenaTest, ALogLineShowsItsOwnLocalDateAndItsOutcome)
{
    // Months count from 0 and years from 1900, so this is 31 December 2024, 23:59 local time. One
    // minute before the year turns, a row that read the time in another zone would in most zones
    // show a different hour, and often another day and month.
    const auto time = static_cast<int>(
        engine::wallClock().fromLocalTime({.tm_min = 59, .tm_hour = 23, .tm_mday = 31, .tm_mon = 11, .tm_year = 124}));
    Ptr<ArenaLogBar::List> list = ArenaLogBar::List::create();
    for (const int outcome : {0, 1, 2}) {
        const Ptr<ArenaLogBar> row = ArenaLogBar::create({time, 77, 12, outcome, false}, list.get());
        ASSERT_TRUE(row);
        EXPECT_EQ(textOf(row.get(), "yuefen_shuzi"), "12");
        EXPECT_EQ(textOf(row.get(), "riqi_shuzi"), "31");
        EXPECT_EQ(textOf(row.get(), "xiaoshi_shuzi"), "23");
        EXPECT_EQ(textOf(row.get(), "fenzhong_shuzi"), "59");
        EXPECT_EQ(textOf(row.get(), "paiming_shuzi"), "12");
        EXPECT_EQ(widgetAt<engine::ImageBox>(row.get(), "jilu_card")->pictureName(),
                  outcome == 0 ? "ui/card_gold.png" : "ui/card.png");
    }
    // The minute is a number; the layout draws it with two digits.
    const Ptr<ArenaLogBar> early = ArenaLogBar::create({time - 54 * 60, 77, 12, 0, false}, list.get());
    EXPECT_EQ(textOf(early.get(), "fenzhong_shuzi"), "5");
}

TEST_F(ArenaTest, APurchaseAnsweredWithoutItsFieldIsARefusalThatThePlayerHears)
{
    user().jjc_challenge_cd = 120;
    user().jjc_challenge_times = 0;
    for (const bool coolDown : {true, false}) {
        (coolDown ? FightPVP::buyCoolDown : FightPVP::buyTries)(FightPVP::Offer::ByView);
        ASSERT_TRUE(shown<DiamondTip>());
        // The confirm button sends the request; the answer then carries the right type but an
        // empty body, which must be taken as a refusal.
        shown<DiamondTip>()->menuAfterTouch(widgetAt<Button>(shown<DiamondTip>(), "queding_butten"));
        server.answer(coolDown ? clientall::MSG_REQ_BUY_JJC_CD : clientall::MSG_REQ_BUY_JJC_CHALLENGED_TIMES, "");
        LoopbackPeer::runFrames(5);
        ASSERT_TRUE(shown<NoButtonPrompt>()) << coolDown;
        // Closing the prompt and running a frame takes it off the scene, so the second pass cannot
        // find the first one's prompt.
        shown<NoButtonPrompt>()->close();
        stepFrames(1);
    }
    // The bound is below the 120 set above, so a countdown that runs on during the frames still
    // passes while a cleared one fails.
    EXPECT_GT(user().jjc_challenge_cd, 100) << "nothing bought";

    // An accepted challenge whose fight has no steps opens no battle, and says so.
    user().jjc_challenge_cd = 0;
    user().jjc_challenge_times = 1;
    Ptr<challengeBar::List> list = challengeBar::List::create();
    const Ptr<challengeBar> row =
        challengeBar::create(std::make_shared<UserJJC>(UserJJC{12, 5, "Ann", 1, 9}), list.get());
    ASSERT_TRUE(row);
    row->btnCallback();
    // The code 0 accepts the challenge, yet the fight holds neither pets nor steps.
    server.answer(clientall::MSG_REQ_JJC_CHALLENGE, "ret_jjc_challenge { IsOK: 0 fightinfos {} }");
    LoopbackPeer::runFrames(5);
    ASSERT_TRUE(shown<NoButtonPrompt>());
    EXPECT_EQ(widgetAt<Text>(shown<NoButtonPrompt>(), "error_text2")->text(), kUnplayable);
    EXPECT_EQ(FightScene::getInstance(), nullptr);
    // The accepted challenge costs its try even without a battle: 1 becomes 0.
    EXPECT_EQ(user().jjc_challenge_times, 0);
}

} // namespace
