/*
 * Opens the prompts, tips, reward, option and notice dialogs and the loading overlay, drives them
 * with simulated taps and stepped time, and checks what is left on the scene. The fixture reads a
 * second child of the scene as an open dialog, and learns whether touches are blocked by tapping a
 * widget it puts on the host for that moment. The seconds stepped around the taps bracket the
 * pop-in and closing times, so a change to those times has to be matched here.
 */
#include "engine/scene/SceneStack.h"
#include "tests/ui/ScreenTest.h"
#include "ui/MsgLinkView.h"
#include "ui/dialogs/DiamondTip.h"
#include "ui/dialogs/NoticeDlg.h"
#include "ui/dialogs/OptionDlg.h"
#include "ui/dialogs/RewardDlg.h"
#include "ui/dialogs/TipDlg.h"

namespace {

using testing::ElementsAre;

class DialogTest : public ScreenTest {
protected:
    /// Whether a tap in a corner of the screen gets through to the scene.
    bool reachesScene()
    {
        bool reached = false;
        Widget* corner = Widget::create();
        corner->setSize({40, 40});
        host->addChild(corner);
        fill::onTap(corner, "", [&] { reached = true; });
        tapAt({10, 10});
        // Taken away before the return: its handler holds a reference to the local reached, and a
        // widget left behind would spoil later counts of the host's children.
        corner->removeFromParent();
        return reached;
    }

    // Rests on the scene having one child when nothing is open. A dialog that goes on the host, as
    // OptionDlg does, is not seen here.
    bool anyOpen() const { return scene->children().size() > 1; }

    std::vector<std::string> rewardAmounts()
    {
        std::vector<std::string> amounts;
        for (Node* entry : find("getitem_lay")->children())
            amounts.push_back(widgetAt(entry, "getitem_num01")->shownText());
        return amounts;
    }
};

TEST_F(DialogTest, AFadingPromptGoesByItselfOrByATapThatStillCounts)
{
    prompt::withNumber("tips_118", 37);
    EXPECT_THAT(find("error_text2")->shownText(), testing::HasSubstr("37"));
    stepSeconds(3.9);
    EXPECT_TRUE(anyOpen());
    stepSeconds(0.2);
    EXPECT_FALSE(anyOpen());

    prompt::fading("tips_92");
    EXPECT_TRUE(reachesScene());
    EXPECT_FALSE(anyOpen());
}

TEST_F(DialogTest, OkNeedsACallbackAndAShortfallLeadsToTheShop)
{
    prompt::confirm("tips_40", nullptr);
    tap("queding_butten");
    EXPECT_FALSE(reachesScene());
    tap("quxiao_butten");

    EXPECT_FALSE(accepted(clientall(), clientall::MSG_REQ_BUY_LP, {{2, "tips_40"}}));
    EXPECT_FALSE(anyOpen());

    // The dialog that asked would stand over the shop: it goes as the shop opens.
    WeakPtr<DiamondTip> asking = DiamondTip::create(DiamondTip::kArenaTries, 50, 0, [] {});
    ASSERT_TRUE(asking);
    std::string link;
    screenLinks().jump = [&](const std::string& name) {
        link = name;
        // Asked from inside the jump, since the order matters: the dialog must be off its parent,
        // or destroyed, before the shop opens. The weak pointer allows for both.
        EXPECT_TRUE(!asking || !asking->parent());
    };
    clientall reply;
    reply.mutable_ret_buy_lp()->set_isok(2);
    EXPECT_FALSE(
        accepted(reply, clientall::MSG_REQ_BUY_LP, {{3, "tips_92"}, {2, "tips_40", prompt::toShop({asking.get()})}}));
    // The dialog that asked has a button of the same name, so the tap is aimed at the scene's last
    // child, the prompt on top.
    tapAt(widgetAt(scene->children().back(), "queding_butten")->worldBox().center());
    EXPECT_EQ(link, "_jump_shop");
    EXPECT_FALSE(anyOpen());
    EXPECT_TRUE(host->heard.empty());
}

TEST_F(DialogTest, ATipClosesOnATapAfterPoppingInExceptTheNetworkTip)
{
    for (const int kind : {TipDlg::kZoomedOut, TipDlg::kZoomedIn, TipDlg::kFreeText, TipDlg::kNetwork}) {
        int closings = 0;
        TipDlg::show(kind, "100%s", [&](TipDlg*) { ++closings; });
        // The tap at 0.2 seconds comes while the tip pops in and is ignored; the one at 0.4 closes
        // it, except for kNetwork. By 2.1 seconds the network tip has closed by itself, and the
        // others have not reported a second closing.
        stepSeconds(0.2);
        tapAt({360, 640});
        EXPECT_EQ(closings, 0) << kind;
        stepSeconds(0.2);
        tapAt({360, 640});
        EXPECT_EQ(closings, kind == TipDlg::kNetwork ? 0 : 1) << kind;
        stepSeconds(1.7);
        EXPECT_EQ(closings, 1) << kind;
    }
    TipDlg::show(3);
    EXPECT_FALSE(anyOpen());
}

// The line may be lost in the frame in which a scene is left; the tip still shows, on the scene that follows.
TEST_F(DialogTest, TheNetworkTipOutlivesTheSceneThatIsBeingLeft)
{
    engine::Scene* leaving = engine::Scene::create();
    engine::scenes().push(leaving);
    stepFrames(1);
    int closings = 0;
    engine::scenes().pop();
    // Shown after the pop and before the next frame. anyOpen looks at the fixture's scene, so it
    // proves that the tip did not go down with the scene being left.
    TipDlg::show(TipDlg::kNetwork, {}, [&](TipDlg*) { ++closings; });
    stepFrames(1);
    EXPECT_EQ(closings, 0);
    EXPECT_TRUE(anyOpen());
    stepSeconds(2.1);
    EXPECT_EQ(closings, 1);
}

/// The z order of the first dialog of that class on the scene, or -1.
template <class Dialog>
int zOrderOf(const Node& scene)
{
    for (Node* child : scene.children())
        if (dynamic_cast<Dialog*>(child))
            return child->zOrder();
    return -1;
}

TEST_F(DialogTest, NoNoticeOrPromptHidesTheNetworkTip)
{
    GameUser::getInstance()->announce_text = "News";
    ASSERT_TRUE(NoticeDlg::show());
    TipDlg::show(TipDlg::kNetwork);
    prompt::fading("tips_92");
    stepFrames(1);
    // The notice was opened before the tip and the prompt after it, so the z order has to decide,
    // not the order of opening.
    EXPECT_GT(zOrderOf<TipDlg>(*scene), zOrderOf<NoticeDlg>(*scene));
    EXPECT_GT(zOrderOf<TipDlg>(*scene), zOrderOf<NoButtonPrompt>(*scene));
}

TEST_F(DialogTest, EveryDiamondTipShowsItsPriceAndConfirms)
{
    EXPECT_FALSE(DiamondTip::create(1, 50, 0, nullptr));
    screenLinks().currentRiftId = [] { return 7; };
    GameUser::getInstance()->rift_raids[7] = {.id = 7, .buy_times = 1};
    for (int kind = DiamondTip::kArenaCoolDown; kind <= DiamondTip::kSweeps; ++kind) {
        bool confirmed = false;
        DiamondTip::create(kind, 80, 3, [&] { confirmed = true; });
        EXPECT_EQ(find("zuanshi_text_number")->shownText(), "80");
        if (const Widget* left = find("tili_text2_1")) {
            EXPECT_EQ(left->shownText(), kind == DiamondTip::kRiftTries ? "0" : "1");
        }
        tap("queding_butten");
        EXPECT_TRUE(confirmed && !anyOpen()) << kind;
    }
}

TEST_F(DialogTest, RewardsComeInOrderAndALongFrameSkipsNone)
{
    MainSceneState::show_push_info = true;
    // Each amount is the place where its entry must appear: diamond 1, exp 2, doubi 3, stamina 4
    // and so on to the badge with 11. The fields themselves stand in another order, and the
    // negative gold gets no entry.
    RewardDlg::show({.note125 = 6,
                     .note124 = 5,
                     .gold = -1,
                     .diamond = 1,
                     .exp = 2,
                     .stamina = 4,
                     .doubi = 3,
                     .pets = {{1, 7, 2}},
                     .items = {{21, 8}},
                     .souls = {{4, 10}},
                     .pieces = {{16, 9}},
                     .badges = {{1, 11, 2}}},
                    true);
    stepSeconds(0.7);
    EXPECT_THAT(rewardAmounts(), ElementsAre("1", "2"));
    // One update of four seconds covers the turns of several entries; the dialog has to add those
    // that are due, not one per call.
    scene->children().back()->update(4);
    stepSeconds(0.5);
    EXPECT_THAT(rewardAmounts(), ElementsAre("1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"));

    // The first tap does not close the dialog; a second later the last entry's lower edge lies on
    // that of the list. The second tap closes it.
    tap("queding_butten");
    EXPECT_TRUE(anyOpen());
    stepSeconds(1);
    EXPECT_NEAR(find("getitem_lay")->children().back()->worldBox().bottom(), find("getitem_lay")->worldBox().bottom(),
                1);
    tap("queding_butten");
    EXPECT_FALSE(anyOpen());
    EXPECT_FALSE(MainSceneState::show_push_info);
}

TEST_F(DialogTest, AShortAwardStandsInADialogAsTallAsItsRows)
{
    RewardDlg::show({.gold = 500, .items = {{21, 2}}});
    stepSeconds(1.5);
    const Node* list = find("getitem_lay");
    ASSERT_EQ(list->children().size(), 2u);
    EXPECT_NEAR(list->size().height, 2 * list->children().front()->size().height, 1);
    EXPECT_LT(find("queding_butten")->worldBox().top(), list->worldBox().bottom());
}

TEST_F(DialogTest, OptionsOpenOnceAndAreSavedByTheirCloseButton)
{
    OptionDlg::show(false);
    OptionDlg::show(false);
    EXPECT_EQ(host->children().size(), 1u);
    stepSeconds(0.4);
    tap("music_butten_open");
    // The leading space is part of the widget's name.
    tap(" energy_butten_open_close");
    EXPECT_TRUE(find("music_butten_close")->isVisible());
    // A new GameData reads the stored settings. The switch has changed its picture, but the value
    // stays 1 until the close button writes it.
    EXPECT_EQ(GameData().optionMusic, 1);

    tap("option_button_x");
    const GameData saved;
    EXPECT_EQ(saved.optionMusic, 0);
    EXPECT_EQ(saved.optionRecoverTL, 1);
    EXPECT_FALSE(OptionDlg::dlg);
}

TEST_F(DialogTest, TheLoadingOverlayTakesEveryTouch)
{
    ASSERT_TRUE(MsgLinkView::raise("loading"));
    EXPECT_FALSE(reachesScene());
    const auto* overlay = dynamic_cast<MsgLinkView*>(scene->children().back().get());
    ASSERT_TRUE(overlay);
    ASSERT_EQ(overlay->children().size(), 1u);
    EXPECT_TRUE(overlay->children()[0]->isVisible());

    // Above the network tip it still takes the touches, without its animation.
    MsgLinkView::quietenAt(TipDlg::kNetworkZOrder + 1);
    EXPECT_FALSE(reachesScene());
    EXPECT_FALSE(overlay->children()[0]->isVisible());
    EXPECT_EQ(overlay->zOrder(), TipDlg::kNetworkZOrder + 1);
    MsgLinkView::remove();
    EXPECT_TRUE(reachesScene());
}

} // namespace
