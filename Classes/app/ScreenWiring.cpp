#include "app/ScreenWiring.h"

#include "engine/base/Scheduler.h"
#include "engine/scene/SceneStack.h"
#include "model/GameUser.h"
#include "model/ModelDialogs.h"
#include "net/GameMsg.h"
#include "platform/QuvoSdk.h"
#include "platform/Settings.h"
#include "scenes/bag/GetPathView.h"
#include "scenes/login/LoginScene.h"
#include "scenes/main/MainScene.h"
#include "scenes/pets/PetView.h"
#include "scenes/shop/FirGiftView.h"
#include "scenes/social/UserInfoView.h"
#include "scenes/stages/RiftView.h"
#include "ui/MsgLinkView.h"
#include "ui/Prompts.h"
#include "ui/ScreenLinks.h"
#include "ui/dialogs/RewardDlg.h"
#include "ui/dialogs/TipDlg.h"

namespace {

void returnToLogin()
{
    engine::scenes().popToRoot();
    GameUser::destroyInstance();
    // The overlay of a request that timed out goes with the scene that the login scene replaces. A login scene that
    // is running stays, and must not stay under it.
    engine::Scene* login = LoginScene::createScene();
    if (!login)
        MsgLinkView::remove();
    GameScene::replaceScene(login);
}

void connectMessageLayer()
{
    GameMsg::serverIP = settings().serverListHost;
    GameMsg::serverPort = settings().serverListPort;

    GameMsg::Hooks& hooks = GameMsg::getInstance()->hooks;
    hooks.raiseOverlay = MsgLinkView::raise;
    hooks.removeOverlay = MsgLinkView::remove;
    hooks.showNetTip = [](std::function<void()> onGone) {
        TipDlg::show(TipDlg::kNetwork, {}, [onGone = std::move(onGone)](TipDlg*) { onGone(); });
        // A request that timed out leaves the overlay up, above the tip, until the login scene; its animation would
        // cover the tip.
        MsgLinkView::quietenAt(TipDlg::kNetworkZOrder + 1);
    };
    // The newest timer runs last in its frame, so no screen is updated between the model's end and its own.
    hooks.returnToLogin = [&hooks] { engine::scheduler().once(&hooks, "returnToLogin", 0, returnToLogin); };
}

void connectModelDialogs()
{
    ModelDialogs& dialogs = ModelDialogs::installed();
    dialogs.prompt = prompt::notice;
    dialogs.itemReward = [](const std::vector<ModelDialogs::Item>& items) {
        RewardDlg::S_REWARD_VALUE value;
        for (const auto& item : items)
            value.items.push_back({item.id, item.num});
        RewardDlg::show(value);
    };
    dialogs.firstChargeGift = [] {
        if (MainScene* scene = MainScene::getInstance())
            scene->addChild(FirGiftView::show(), MainScene::kPopUpZ);
    };
}

void connectSharedWidgets()
{
    ScreenLinks& links = screenLinks();
    links.mainScene = MainScene::getInstance;
    links.jump = [](const std::string& link) {
        if (MainScene* scene = MainScene::getInstance())
            scene->viewJumpByName(link);
    };
    links.popView = [] {
        if (MainScene* scene = MainScene::getInstance())
            scene->popView();
    };
    links.showPetDetail = PetView::showDetailView;
    links.showPetPicker = [](const PetPtr& pet, ListDelegate<PetPtr>* chooser, int mode) {
        PetView::showListView(pet, chooser, mode);
    };
    links.showWhereToGet = [](int kind, int id) { GetPathView::show(id, kind); };
    links.currentRiftId = [] { return RiftView::Cur_RiftID; };
    links.showProfile = UserInfoView::show;
    links.askToExit = [] { quvogamesdk::CQuvoGameSdk::exitSDK(QuvoSdkCallback::exit_callback); };
}

} // namespace

void connectScreens()
{
    connectMessageLayer();
    connectModelDialogs();
    connectSharedWidgets();
}
