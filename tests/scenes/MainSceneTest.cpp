/*
 * Runs the main scene on a connection to a loopback peer and checks its navigation, the guide's
 * state, the network overlay, pushes and place reports. Navigator and the scene's calls by name
 * change viewList, while the side menu and status bar show which button is chosen and whether
 * touches are taken. The scene, user and message objects are shared instances, so the tests set
 * the state they depend on before they act. Requests can be read back from the peer in the order
 * they were sent.
 */
#include "app/GameApplication.h"
#include "engine/scene/SceneStack.h"
#include "model/GameUser.h"
#include "net/GameMsg.h"
#include "net/TCPSocketManager.h"
#include "pb/Envelope.h"
#include "pb/client.pb.h"
#include "scenes/login/LoginScene.h"
#include "scenes/main/FarmView.h"
#include "scenes/main/MainMenu.h"
#include "scenes/main/MainTop.h"
#include "scenes/main/Navigation.h"
#include "tests/net/LoopbackPeer.h"
#include "tests/scenes/HandServer.h"
#include "tests/scenes/InGame.h"
#include "tests/support/Frames.h"
#include "tests/support/Sandbox.h"
#include "ui/Fill.h"
#include "ui/MsgLinkView.h"
#include "ui/dialogs/TipDlg.h"

#include <gtest/gtest.h>

#include <cstring>

using clientpackage::clientall;

namespace {

// A view without a layout that counts its refreshes. It still sets rootWidget, because
// getViewList() hands that widget out.
struct BlankView : GameView {
    bool init() override
    {
        rootWidget = Widget::create();
        addChild(rootWidget);
        return true;
    }
    void refresh() override { ++refreshes; }

    int refreshes = 0;
};

// The peer is a member, so it exists before the constructor's body asks for its port. Tests that
// need another level than 5 set it themselves.
struct MainSceneTest : testing::Test {
    MainSceneTest()
    {
        startInGame(peer.port(), 5);
        showMainScene();
    }

    static GameUser& user() { return *GameUser::getInstance(); }
    static MainScene& scene() { return *MainScene::getInstance(); }
    // The chosen button is the one that is not bright, hence the negation.
    static bool isChosen(const char* button) { return !widgetAt(scene().sideMenu(), button)->isBright(); }

    /// Passes over the requests of other types.
    clientall nextRequest(int type)
    {
        // A short header means that the line has ended, which ends the loop too.
        for (std::string header; (header = peer.read(wire::kHeaderSize)).size() == wire::kHeaderSize;) {
            std::uint32_t length = 0;
            std::memcpy(&length, header.data(), wire::kLengthSize);
            clientall request;
            // The length counts what follows the length field. The rest of the header is part of
            // that and has been read already, so it is taken off.
            request.ParseFromString(peer.read(length + wire::kLengthSize - wire::kHeaderSize));
            if (wire::carries(request, type))
                return request;
        }
        // The empty message lacks the fields that a caller looks for, so its expectations fail.
        return {};
    }

    LoopbackPeer peer;
};

TEST_F(MainSceneTest, GoingBackUncoversEachViewAndEndsOnTheHomePage)
{
    // A main scene exists already, and a second one is refused.
    EXPECT_EQ(MainScene::createScene(), nullptr);
    const Navigator go{scene(), {}};
    auto* lower = engine::create<BlankView>();
    go.alone(lower);
    go.over(engine::create<BlankView>());
    // A null view changes nothing: the list still holds two views below.
    go.alone(nullptr);
    // Choosing another button first shows that menu_farm is chosen later by going back.
    scene().sideMenu()->MenuSetBright(MainMenu::kPets);
    ASSERT_EQ(scene().viewList.size(), 2u);
    EXPECT_FALSE(lower->isVisible());
    EXPECT_EQ(scene().getViewList(1), lower->rootWidget);
    // The index counts down from the top view, so 1 is the lower one; an index beyond the list
    // gives the top view.
    EXPECT_EQ(scene().getViewList(0), scene().getViewList(9));

    scene().viewMenuByName("menu_back");
    EXPECT_TRUE(lower->isVisible());
    EXPECT_EQ(lower->refreshes, 2);

    scene().viewMenuByName("menu_back");
    // Only one view was left, so going back puts the home page in its place instead of emptying
    // the list.
    const GameView* home = scene().viewList.at(0);
    EXPECT_NE(dynamic_cast<const FarmView*>(home), nullptr);
    EXPECT_TRUE(isChosen("menu_farm"));
    scene().viewMenuByName("menu_back");
    // Going back on the home page keeps the very same view and builds no new one.
    EXPECT_EQ(scene().viewList.at(0).get(), home);
}

// Each view brings back the button it was shown with: the blank view has pets, the shop farm and
// the watch link pets, so two steps back give farm and then pets.
TEST_F(MainSceneTest, GoingBackFromTheShopChoosesTheSideButtonOfTheViewBelow)
{
    user().self_player->level = 7;
    Navigator{scene(), {}}.alone(engine::create<BlankView>());
    scene().sideMenu()->MenuSetBright(MainMenu::kPets);
    // As a link, the shop chooses the home page's button, like every link that has none of its own.
    scene().viewJumpByName("_jump_shop");
    ASSERT_EQ(scene().viewList.size(), 2u);
    EXPECT_TRUE(isChosen("menu_farm"));

    scene().viewJumpByName("_jump_watch");
    EXPECT_TRUE(isChosen("menu_pet"));
    scene().viewMenuByName("menu_back");
    EXPECT_TRUE(isChosen("menu_farm"));
    scene().viewMenuByName("menu_back");
    EXPECT_TRUE(isChosen("menu_pet"));
    EXPECT_FALSE(isChosen("menu_farm"));

    // As a button's name, the link switches both bars off and chooses no side button.
    scene().viewMenuByName("_jump_shop");
    EXPECT_EQ(scene().viewList.size(), 2u);
    EXPECT_FALSE(scene().statusBar()->takesTouches());
    EXPECT_EQ(scene().sideMenu()->chosenEntry(), -1);
}

TEST_F(MainSceneTest, AnArenaTapWithoutAConnectionStillCountsAsATap)
{
    user().self_player->level = 15;
    Navigator{scene(), {}}.shop(engine::create<BlankView>());
    user().guide_wait = GameUser::kGuidePointing;
    // No connection, and none to be had: the request is lost, but it could be written.
    TCPSocketManager::getInstance()->removeSocket(GameMsg::kSocketId);
    // The address is static and outlives this test, so the old one is kept and put back at the
    // end.
    const std::string address = std::exchange(GameMsg::serverIP, "nowhere");
    EXPECT_TRUE(scene().viewMenuByName("jjc_butten"));
    // The shop had switched the bar's touches off, so it is the tap that brings them back.
    EXPECT_TRUE(scene().statusBar()->takesTouches());
    EXPECT_EQ(user().guide_wait, GameUser::kGuideTapped);

    GameMsg::serverIP = address;
}

TEST_F(MainSceneTest, ARefusedArenaLeavesTheGuideAndTheBarsAsTheyWere)
{
    Navigator{scene(), {}}.shop(engine::create<BlankView>());
    user().guide_wait = GameUser::kGuidePointing;
    // At the fixture's level 5 the arena is refused, both as a button and as a link; the test
    // above uses level 15.
    scene().viewMenuByName("jjc_butten");
    scene().viewJumpByName("_jump_jjc");
    EXPECT_EQ(user().guide_wait, GameUser::kGuidePointing);
    EXPECT_FALSE(scene().statusBar()->takesTouches());
    EXPECT_FALSE(isChosen("menu_farm"));

    // A button that is not refused does move the guide on and gives the bar its touches back.
    scene().viewMenuByName("menu_map");
    EXPECT_EQ(user().guide_wait, GameUser::kGuideTapped);
    EXPECT_TRUE(scene().statusBar()->takesTouches());
    EXPECT_EQ(scene().viewList.size(), 2u);
}

/// The first child of that class on a node, or null.
template <class Kind>
Kind* childOf(const engine::Node& node)
{
    for (engine::Node* child : node.children())
        if (auto* found = dynamic_cast<Kind*>(child))
            return found;
    return nullptr;
}

// A request that is never answered leaves its overlay over the network tip, taking touches but without its animation,
// until the login scene takes the main scene's place; it goes with that scene and holds up no later request's overlay.
TEST_F(MainSceneTest, ATimedOutRequestsOverlayStaysAboveTheTipUntilTheLoginSceneReplacesTheScene)
{
    // It sees what its scene holds as the scene is left.
    struct Witness : engine::Node {
        void onExit() override
        {
            // The look comes before the base class's onExit, while the node still has its parent.
            overlayStayed = parent() && childOf<MsgLinkView>(*parent());
            engine::Node::onExit();
        }
        bool overlayStayed = false;
    };
    GameMsg& messages = *GameMsg::getInstance();
    engine::Scene* mainScene = engine::scenes().running();
    auto* witness = engine::create<Witness>();
    // This reference keeps the witness alive after its scene is gone, so that its flag can still
    // be read.
    const engine::Ptr<Witness> kept = witness;
    mainScene->addChild(witness);
    ASSERT_TRUE(messages.sendMsg(
        clientall::MSG_REQ_SIGNIN, {}, [](int, clientall*) {}, SendMode::Overlay));
    stepFrames(1);
    // The weak pointer does not keep the overlay alive, so it can show below that the overlay went
    // with the scene.
    const WeakPtr<MsgLinkView> overlay = childOf<MsgLinkView>(*mainScene);
    ASSERT_TRUE(overlay);

    // Moving the clock replaces a minute of waiting; the next frame finds the request timed out.
    Sandbox::current().clock().advance(61);
    stepFrames(1);
    const TipDlg* tip = childOf<TipDlg>(*mainScene);
    ASSERT_NE(tip, nullptr);
    EXPECT_GT(overlay->zOrder(), tip->zOrder());
    EXPECT_TRUE(std::ranges::none_of(overlay->children(), [](const auto& child) { return child->isVisible(); }));
    EXPECT_TRUE(messages.linkingShown);

    // The limit of 300 frames lets the test fail rather than hang if the login never comes.
    for (int frame = 0; frame < 300 && engine::scenes().running() == mainScene; ++frame)
        stepFrames(1);
    ASSERT_NE(childOf<LoginScene>(*engine::scenes().running()), nullptr);
    EXPECT_TRUE(kept->overlayStayed);
    EXPECT_FALSE(overlay);
    // The flag has to fall with the overlay, or the message object would still take one to be on
    // screen.
    EXPECT_FALSE(messages.linkingShown);
    messages.showNetLinking();
    EXPECT_NE(childOf<MsgLinkView>(*engine::scenes().running()), nullptr);
    messages.hideNetLinking();
}

TEST_F(MainSceneTest, APushWithoutADialogHoldsUpNoOther)
{
    const auto empty = std::make_shared<clientall>();
    user().push_list = {{empty, 99, 0}, {empty, UserPushInfo::kLoginAward, 1}, {empty, UserPushInfo::kNotice, 2}};
    user().push_list.push_back(user().push_list.back());
    // Of the four pushes, the unknown kind 99 and the award without a gift open nothing and are
    // dropped. The first notice opens its dialog, and its copy waits as the one entry left.
    stepFrames(2);
    EXPECT_TRUE(MainScene::show_push_info);
    EXPECT_EQ(user().push_list.size(), 1u);
}

TEST_F(MainSceneTest, APushSaysWhetherItsDialogIsOnScreen)
{
    const auto empty = std::make_shared<clientall>();
    const std::pair<int, bool> kinds[] = {
        {UserPushInfo::kNotice, true},
        {UserPushInfo::kLevelUp, true},
        // The gift's dialog needs the gift, which the envelope lacks.
        {UserPushInfo::kLoginAward, false},
        {99, false},
    };
    // The result tells the caller whether a dialog now stands in the way of the next push.
    for (const auto& [kind, shown] : kinds)
        EXPECT_EQ(openPush(scene(), {empty, kind, 0}), shown) << kind;
}

TEST_F(MainSceneTest, ThePrivacySwitchKeepsTheExactPlaceFromTheServer)
{
    // The scene has reported its first fix already; one that is no place is not reported at all.
    scene().getPlaceRet({});
    const GameMapDelegate::S_Map_Place place{31.25, 121.5};
    GameData::getInstance()->optionVisitMap = 1;
    scene().getPlaceRet(place);
    ASSERT_TRUE(peer.accept());

    // nextRequest() drops what it passes over, so these expectations must follow the sending
    // order: the chat room, the visit with its location, then the visit sent with the switch on.
    EXPECT_EQ(nextRequest(clientall::MSG_REQ_ENTERLOCALCHATROOM).req_enterlocalchatroom().chatroom_id().size(), 12u);
    EXPECT_GT(nextRequest(clientall::MSG_REQ_VISIT_MAP).req_visit_map().location().loc_x(), 121);
    const clientall hidden = nextRequest(clientall::MSG_REQ_VISIT_MAP);
    // The hidden report still names the map cell by its id; only the exact location is left out.
    EXPECT_EQ(hidden.req_visit_map().id().id(), GameMapDelegate::convertPlaceToId(place));
    EXPECT_FALSE(hidden.req_visit_map().has_location());
}

} // namespace
