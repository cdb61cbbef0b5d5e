/*
 * Exercises the bag, compounding and badge screens at two depths. The first fixture puts a single
 * view on an empty scene and checks what it draws from the player's model, which the tests fill by
 * hand. The second opens the bag on the main scene, taps an icon, answers the request through a
 * hand-worked server, and then compares model, grid and panel. It borrows the tree-searching
 * helpers of the first. In both, frames must run between a change and the check, so that views and
 * replies are worked off.
 */
#include "app/GameApplication.h"
#include "engine/scene/SceneStack.h"
#include "engine/ui/Widgets.h"
#include "model/GameUser.h"
#include "net/GameMsg.h"
#include "pb/Envelope.h"
#include "pb/client.pb.h"
#include "scenes/bag/BadgeView.h"
#include "scenes/bag/CompoundArticleView.h"
#include "scenes/bag/ItemSale.h"
#include "scenes/bag/PackageView.h"
#include "scenes/main/MainScene.h"
#include "tests/scenes/HandServer.h"
#include "tests/scenes/InGame.h"
#include "tests/support/Frames.h"
#include "ui/Fill.h"
#include "ui/dialogs/NoButtonPrompt.h"

#include <gmock/gmock.h>

namespace {

using clientpackage::clientall;
using testing::Contains;
using testing::Not;

struct BagScreens : testing::Test {
    // Level 30 lies above the level 5 that compounding asks for, so views open unless a test
    // lowers it.
    BagScreens()
    {
        user().self_player = std::make_shared<UserPlayer>();
        user().self_player->level = 30;
    }

    static GameUser& user() { return *GameUser::getInstance(); }

    // The layout height is set before the view joins the scene, and the content is filled in after
    // that. The scene is a new one at each call, so a view from an earlier call is not on it. The
    // view must not be null.
    template <class View>
    static View* shown(View* view)
    {
        view->setDetail(GameView::kLayoutHeight, {});
        runEmptyScene()->addChild(view);
        view->refresh();
        stepFrames(2);
        return view;
    }

    // Counts the branch itself as well as everything below it. A null branch counts as 0, so a
    // lookup that finds nothing can be passed straight in.
    template <class T>
    static int countOf(const Node* branch)
    {
        if (!branch)
            return 0;
        int count = dynamic_cast<const T*>(branch) ? 1 : 0;
        for (const auto& child : branch->children())
            count += countOf<T>(child.get());
        return count;
    }

    // Searches depth first, a node before its children, so the result is the first match in child
    // order; null if there is none.
    template <class T>
    static T* firstOf(Node* branch)
    {
        if (!branch)
            return nullptr;
        if (auto* found = dynamic_cast<T*>(branch))
            return found;
        for (const auto& child : branch->children())
            if (T* found = firstOf<T>(child.get()))
                return found;
        return nullptr;
    }

    /// The stars that the preview shows.
    static int shownStars(Node* view)
    {
        int stars = 0;
        // The six star widgets must all exist in the layout, since the lookup's result is used
        // unchecked.
        for (int n = 1; n <= 6; ++n)
            stars += widgetAt(view, "star0" + std::to_string(n))->isVisible() ? 1 : 0;
        return stars;
    }
};

TEST_F(BagScreens, ThePiecesPageOpensOnlyFromCodeAndShowsItsStacks)
{
    // Two kinds make two stacks, however many pieces each holds: 10 and 3 pieces give two icons,
    // not thirteen.
    user().addPiece(16, 10);
    user().addPiece(28, 3);
    PackageView* bag = shown(PackageView::create());
    EXPECT_FALSE(widgetAt(bag, "suipian_pbutten")->isTouchable());
    EXPECT_FALSE(widgetAt(bag, "item_pagingbutten")->isTouchable());

    // Changing the page is followed by a refresh here and in the reply tests; the grid is read
    // only after both.
    bag->changeType(PackageView::kPieces);
    bag->refresh();
    EXPECT_EQ(countOf<PieceFace>(nodeAt(bag, "backpack_box_layr")), 2);
    // The pieces button stays dead even on its own page, while the item button, dead on the item
    // page, comes alive once another page is open.
    EXPECT_FALSE(widgetAt(bag, "suipian_pbutten")->isTouchable());
    EXPECT_TRUE(widgetAt(bag, "item_pagingbutten")->isTouchable());
}

TEST_F(BagScreens, TheAutoFillMovesUpTheGroupsAndWrapsAround)
{
    // Kind 4 has two stars, kind 46 four; the training puffs (kind 56) never count.
    int innerId = 0;
    // Inner ids keep counting across the kinds, so no two pets share one. Five of a kind are
    // enough to fill the slots once.
    for (const int kind : {4, 46, 56})
        for (int n = 0; n < 5; ++n)
            user().addPet(kind, ++innerId, 1, 0);
    CompoundArticleView* view = shown(CompoundArticleView::create());
    auto* fill = widgetAt<Button>(view, "butten_pipei");
    // The preview shows one star more than the pets put in: two-star pets give 3, four-star pets
    // give 5, and the third tap comes back to 3. If the puffs counted, another group could turn up
    // in this sequence.
    for (const int stars : {3, 5, 3}) {
        view->menuAfterTouch(fill);
        EXPECT_EQ(shownStars(view), stars);
    }
}

TEST_F(BagScreens, TheChooserTakesTheSlottedPetsFromItsOwnListOnly)
{
    int innerId = 0;
    // With just one group of five, the second auto-fill has nothing else to move on to and must
    // offer the same pets again.
    for (int n = 0; n < 5; ++n)
        user().addPet(4, ++innerId, 1, 0);
    CompoundArticleView* view = shown(CompoundArticleView::create());
    view->menuAfterTouch(widgetAt<Button>(view, "butten_pipei"));
    view->menuAfterTouch(widgetAt<Button>(view, "Button_pet01"));
    // Slots count from 0 while the buttons count from 01, so the first button opens slot 0.
    EXPECT_EQ(view->choosingSlot(), 0);
    // The auto-fill wraps around to the same five, which are still offered to it.
    view->menuAfterTouch(widgetAt<Button>(view, "butten_pipei"));
    // A prompt here would mean that the auto-fill had found no pets, as if those in the slots had
    // been taken from its list too.
    EXPECT_EQ(countOf<NoButtonPrompt>(engine::scenes().running()), 0);
    EXPECT_EQ(shownStars(view), 3);
}

TEST_F(BagScreens, CompoundingOpensAtLevelFive)
{
    user().self_player->level = 4;
    // A scene must be running before the refusal, because the prompt is looked up on it.
    runEmptyScene();
    EXPECT_EQ(CompoundArticleView::create(), nullptr);
    stepFrames(1);
    EXPECT_EQ(widgetAt(engine::scenes().running(), "error_text2")->shownText(), "Opens at level 5.");
    user().self_player->level = 5;
    EXPECT_NE(CompoundArticleView::create(), nullptr);
}

TEST_F(BagScreens, TheRoleLevelOpensTheBadgeSlotsOneByOne)
{
    // The slots open at levels 11, 30, 40 and 50. Three of these are tried from both sides, such
    // as 29 with one slot and 30 with two, and level 80 shows that nothing more opens after the
    // fourth.
    const std::pair<int, int> cases[] = {{10, 0}, {11, 1}, {29, 1}, {30, 2}, {40, 3}, {49, 3}, {50, 4}, {80, 4}};
    for (const auto& [level, open] : cases) {
        EXPECT_EQ(BadgeView::openSlots(level), open) << level;
        user().self_player->level = level;
        BadgeView* view = shown(BadgeView::create());
        // Each closed slot shows a cover, so the visible covers must number all slots less the
        // open ones; the drawn view is held to the same rule as the plain function.
        int locked = 0;
        for (int n = 1; n <= BadgeView::kSlots; ++n)
            locked += widgetAt(view, "zhuangbeihuizhang_diban_an_0" + std::to_string(n))->isVisible() ? 1 : 0;
        EXPECT_EQ(locked, BadgeView::kSlots - open) << level;
        view->removeFromParent();
    }
}

TEST_F(BagScreens, LeavingTheBadgesAfterTheModelHasGoneSendsNothing)
{
    BadgeView* view = shown(BadgeView::create());
    // The order is the point: the model goes while the view is still on the scene, so the view's
    // leaving code runs with no player to read from.
    GameUser::destroyInstance();
    view->removeFromParent();
    EXPECT_TRUE(GameMsg::getInstance()->isIdle());
    // Leaving must not bring the model back to life either.
    EXPECT_EQ(GameUser::current(), nullptr);
}

TEST_F(BagScreens, TheUpgradeShowsARowForEachCostAndMarksAShortOneRed)
{
    // Two different items are in stock, 2 of one and 5 of the other. The first row shows the count
    // 2 and is the short one, the second is covered and stays white, and the third has no cost and
    // is hidden.
    const BadgePtr badge = user().addBadge(3, 1, 1);
    user().addItem(67, 2);
    user().addItem(61, 5);
    BadgeBoost* boost = BadgeBoost::create(badge, nullptr, 0);
    runEmptyScene()->addChild(boost);
    stepFrames(2);
    const auto countColour = [boost](int row) {
        return widgetAt(boost, "qianghuacailiao_geshu_BJ_0" + std::to_string(row) + "/cailiao_geshu_01")->color();
    };
    EXPECT_TRUE(widgetAt(boost, "qianghuacailiao_geshu_BJ_02")->isVisible());
    EXPECT_FALSE(widgetAt(boost, "qianghuacailiao_geshu_BJ_03")->isVisible());
    EXPECT_EQ(widgetAt(boost, "qianghuacailiao_geshu_BJ_01/cailiao_geshu_01")->shownText(), "2");
    // The colours are compared with each other, so the exact shade of red may change.
    EXPECT_NE(countColour(1), countColour(2));
    EXPECT_EQ(countColour(2), engine::Color(255, 255, 255));
}

/// The bag on the main scene, with a hand-worked server to answer its requests.
struct BagReplies : testing::Test {
    BagReplies()
    {
        startInGame(server.peer.port(), 30);
        showMainScene();
    }

    /// Opens the bag on a page and taps the first icon of its grid.
    template <class Face>
    static PackageView* chooseFirst(PackageView::Page page)
    {
        // Returns null when the grid has no icon of the wanted type, so callers must check before
        // using the bag. The 60 frames after the refresh let the grid come to rest; the tap goes
        // to the middle of the icon as it lies on the screen at that moment.
        auto* bag = PackageView::create();
        MainScene::getInstance()->pushView(bag);
        stepFrames(2);
        bag->changeType(page);
        bag->refresh();
        stepFrames(60);
        auto* face = BagScreens::firstOf<Face>(nodeAt(bag, "backpack_box_layr"));
        if (!face)
            return nullptr;
        tapAt(face->toWorld({face->size().width / 2, face->size().height / 2}));
        stepFrames(2);
        return bag;
    }

    /// The panel of the chosen soul stones or pieces, while the player can see it.
    static Node* shownStackPanel(Node* bag)
    {
        // Each child is searched on its own, because a search over the whole bag could stop at a
        // hidden panel of the same name and miss the visible one.
        for (const auto& child : bag->children()) {
            Node* panel = child->findByName("stoneinfo_back");
            if (panel && panel->isShown())
                return panel;
        }
        return nullptr;
    }

    /// The types of the requests sent since the last one that the server has read, up to a heartbeat sent now.
    std::vector<int> sentSince()
    {
        // The list is emptied first, then a heartbeat is sent as an end mark. Requests arrive in
        // the order they were sent, so whatever the server passes over on its way to the heartbeat
        // was sent before it.
        server.passed.clear();
        GameMsg::getInstance()->sendHeartbeat();
        // Without the heartbeat the list is not known to be whole.
        EXPECT_FALSE(server.passOver(wire::kHeartbeatType).empty());
        return server.passed;
    }

    HandServer server;
};

// A stack of exactly the count needed is used up whole: the server answers with a count of 0, the stack leaves the
// store and the grid, its panel goes, and a second tap on the button sends nothing.
TEST_F(BagReplies, AStackUsedUpWholeIsNoLongerChosen)
{
    GameUser& user = BagScreens::user();
    // The stack must equal the need exactly, 30 of 30; with more, something would be left and the
    // stack would rightly stay.
    ASSERT_EQ(user.addSoul(1, 30)->need, 30);
    PackageView* bag = chooseFirst<SoulFace>(PackageView::kSouls);
    ASSERT_NE(bag, nullptr);
    Node* panel = shownStackPanel(bag);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(widgetAt(panel, "have_no")->shownText(), "30");

    Button* summon = widgetAt<Button>(bag, "compose_butten");
    bag->menuAfterTouch(summon);
    // The count in the reply is what remains, not what was used: 0 removes the stack.
    server.answer(clientall::MSG_REQ_USE_CHIP, "ret_use_chip { IsOK: 0 cost_chip { id: 1 num: 0 } }");
    stepFrames(2);
    EXPECT_EQ(user.getSoulData(1), nullptr);
    EXPECT_EQ(BagScreens::countOf<SoulFace>(nodeAt(bag, "backpack_box_layr")), 0);
    EXPECT_EQ(shownStackPanel(bag), nullptr);
    // The button is kept from before, and its callback is called directly, so a hidden button does
    // not hide a request that would still be sent.
    bag->menuAfterTouch(summon);
    EXPECT_THAT(sentSince(), Not(Contains(clientall::MSG_REQ_USE_CHIP))) << "the summon was sent again";
}

TEST_F(BagReplies, AFullStackOfPiecesMakesItsItemOnThePiecesPage)
{
    GameUser& user = BagScreens::user();
    user.addPiece(16, 5);
    // The item record is fetched before the assembly and read after it: 2 held and 1 made must
    // give 3 in the same record, not in a new one beside it.
    const ItemPtr before = user.addItem(16, 2);
    PackageView* bag = chooseFirst<PieceFace>(PackageView::kPieces);
    ASSERT_NE(bag, nullptr);
    ASSERT_NE(shownStackPanel(bag), nullptr);

    Button* assemble = widgetAt<Button>(bag, "compose_butten");
    bag->menuAfterTouch(assemble);
    server.answer(clientall::MSG_REQ_USE_PIECE,
                  "ret_use_piece { IsOK: 0 cost_chip { id: 16 num: 0 } output_item { item_info { id: 16 num: 1 } } }");
    stepFrames(2);
    EXPECT_EQ(user.getPieceData(16), nullptr);
    EXPECT_EQ(before->num, 3);
    EXPECT_NE(BagScreens::firstOf<CompoundView>(MainScene::getInstance()), nullptr);
    EXPECT_EQ(BagScreens::countOf<PieceFace>(nodeAt(bag, "backpack_box_layr")), 0);
    EXPECT_EQ(shownStackPanel(bag), nullptr);
    bag->menuAfterTouch(assemble);
    EXPECT_THAT(sentSince(), Not(Contains(clientall::MSG_REQ_USE_PIECE))) << "the pieces were sent again";
}

TEST_F(BagReplies, AnItemChangesOnlyTheCountersThatItsReplyCarries)
{
    GameUser& user = BagScreens::user();
    user.addItem(25, 3);
    // The three counters get values other than 0. A message field that is missing from a reply
    // reads as zeros, so copying it without asking whether it is there would turn the 4 and the
    // 100 into 0. Only the visit times, 10 before and 15 in the reply, may move.
    user.live_point = 100;
    user.visit_times.times = 10;
    user.gather_times.times = 4;
    auto* bag = PackageView::create();
    MainScene::getInstance()->pushView(bag);
    stepFrames(60);
    auto* face = BagScreens::firstOf<ItemFace>(nodeAt(bag, "backpack_box_layr"));
    ASSERT_NE(face, nullptr);
    tapAt(face->toWorld({face->size().width / 2, face->size().height / 2}));
    stepFrames(2);

    bag->menuAfterTouch(widgetAt<Button>(bag, "use_butten"));
    server.answer(
        clientall::MSG_REQ_USEITEM,
        "ret_useitem { IsOK: 0 get_visit_times { times: 15 next_update_time: 0 max_times: 20 buy_times: 0 } }");
    stepFrames(2);
    EXPECT_EQ(user.visit_times.times, 15);
    EXPECT_EQ(user.gather_times.times, 4);
    EXPECT_EQ(user.live_point, 100);
}

} // namespace
