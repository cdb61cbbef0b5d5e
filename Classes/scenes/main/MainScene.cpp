/*
 * Runs the hub scene: it builds the three bars, stacks feature views in the height between them
 * and opens queued pushes. pushView() hides the former top view and notes the side menu's choice
 * in coveredChoices_; popView() undoes both, or leads from the last view to the home page or the
 * map. createScene() and cleanup() bracket the life of the one scene that getInstance() returns. A
 * position fix arrives in getPlaceRet(), which turns it into two requests.
 */
#include "scenes/main/MainScene.h"

#include "engine/base/Log.h"
#include "map/GameMap.h"
#include "map/MapManager.h"
#include "scenes/guide/NewerGuide.h"
#include "scenes/main/FarmView.h"
#include "scenes/main/MainBottom.h"
#include "scenes/main/MainMenu.h"
#include "scenes/main/MainTop.h"
#include "scenes/main/Navigation.h"
#include "ui/Screen.h"

namespace {

enum BarTag { kTopTag = 1, kMenuTag = 2, kBottomTag = 3 };

constexpr int kFastFightLevel = 10;
constexpr int kFirstGuide = 10;
constexpr const char* kHomeLayout = "frantpage_view";

WeakPtr<MainScene> live;

// The pointer form of any_cast gives null instead of throwing when the user data is empty or of
// another type. The mark must be stored as a std::string; a char pointer to the same text does not
// count.
bool leadsBackToMap(const GameView& view)
{
    const auto* mark = std::any_cast<std::string>(&view.userData());
    return mark && *mark == MainScene::kMapMark;
}

} // namespace

engine::Scene* MainScene::createScene()
{
    if (live)
        return nullptr;
    live = engine::create<MainScene>();
    engine::Scene* scene = engine::Scene::createWith(live);
    const GameUser* user = GameUser::getInstance();
    if (user->self_player && user->self_player->level == 1)
        check_guide(kFirstGuide);
    continue_guide();
    return scene;
}

MainScene* MainScene::getInstance()
{
    return live;
}

bool MainScene::init()
{
    plistNames.push_back("MainScene.plist");
    if (!GameScene::init())
        return false;
    GameView::addBackImage(this);

    top_ = MainTop::create();
    bottom_ = MainBottom::create();
    if (!top_ || !bottom_)
        return false;
    // The top and bottom bars are made first because the menu and the views need the height that
    // they leave: 1136 with bars of 100 and 120 gives 916.
    viewHeight = engine::visibleSize().height - top_->size().height - bottom_->size().height;
    menu_ = MainMenu::create(viewHeight, viewOrigin);
    if (!menu_)
        return false;
    addChild(top_, kViewZ, kTopTag);
    addChild(bottom_, kViewZ, kBottomTag);
    addChild(menu_, kViewZ, kMenuTag);
    GameMap::getInstance()->getLocalPlace(this, true);
    return true;
}

void MainScene::onEnter()
{
    GameScene::onEnter();
    // Updates run only between onEnter() and onExit(), so queued pushes wait while the scene is
    // off the stage.
    scheduleUpdate();
}

void MainScene::onExit()
{
    unscheduleUpdate();
    GameScene::onExit();
}

void MainScene::cleanup()
{
    GameScene::cleanup();
    MapManager::getInstance()->forget(this);
    // Until this is cleared, createScene() returns null.
    live = nullptr;
    show_push_info = false;
    NewerGuide::forgetFollowingGuide();
}

void MainScene::pushView(GameView* view, int tag)
{
    if (!view)
        return;
    if (menu_->zOrder() != kViewZ) {
        engine::log("main_menu->getZOrder() != 1");
        menu_->setZOrder(kViewZ);
    }
    view->setDetail(viewHeight, viewOrigin);
    addChild(view, kViewZ, tag);
    view->refresh();
    if (!viewList.empty()) {
        viewList.back()->setVisible(false);
        coveredChoices_.resize(viewList.size());
        // Slot i holds the choice at the moment when view i was covered. It has to be read during
        // the push, because Navigator::shop() and viewJumpByName() change the choice right
        // afterwards. A shop opened over the home page stores 0 here and then sets the menu to -1;
        // popping the shop brings 0 back.
        coveredChoices_.back() = menu_->chosenEntry();
    }
    viewList.emplace_back(view);
}

void MainScene::popView()
{
    if (viewList.empty())
        return;
    GameView* top = viewList.back();
    if (viewList.size() > 1) {
        viewList.pop_back();
        top->removeFromParent();
        viewList.back()->setVisible(true);
        viewList.back()->refresh();
        // The side menu chooses again what it chose before the view that is gone covered this one.
        coveredChoices_.resize(viewList.size());
        menu_->MenuSetBright(coveredChoices_.back());
    } else if (leadsBackToMap(*top)) {
        // This passes the level gate like a tap, so below level 10 the present view stays.
        viewMenuByName("menu_map");
    } else if (const std::string name = top->rootWidget ? top->rootWidget->name() : ""; name != kHomeLayout) {
        engine::log("popView name : frantpage_view  clear ,  name = {}", name);
        // Created before the stack is cleared, so that a failed create leaves the present view in
        // place.
        if (GameView* home = FarmView::create()) {
            popToRootView();
            pushView(home);
            menu_->MenuSetBright(MainMenu::kHome);
        }
    }
}

void MainScene::popToRootView()
{
    // The list is emptied first, so code that runs during a removal sees an empty stack. The
    // temporary holds the references until the loop ends.
    for (GameView* view : std::exchange(viewList, {}))
        view->removeFromParent();
    coveredChoices_.clear();
}

Widget* MainScene::getViewList(unsigned n) const
{
    if (viewList.empty())
        return nullptr;
    // With three views, 1 gives the bottom one and 2 the middle one; 0, 3 and 4 all give the top
    // one.
    return (n == 0 || n > viewList.size() ? viewList.back() : viewList[n - 1])->rootWidget;
}

void MainScene::Refresh_lastView()
{
    if (viewList.empty())
        return;
    engine::log("lastView , last_id = {} ", viewList.size());
    viewList.back()->refresh();
}

void MainScene::update(float)
{
    GameUser* user = GameUser::current();
    if (!user)
        return;
    if (user->self_player && user->self_player->level < kFastFightLevel)
        user->fight_speed = GameUser::UserFightSpeed;
    showNextPush();
}

// A push that opens no dialog must not hold up those behind it.
void MainScene::showNextPush()
{
    while (!show_push_info && !NewerGuide::holdsPushes(*this)) {
        const std::optional<UserPushInfo> push = GameUser::getInstance()->takePush();
        if (!push)
            return;
        show_push_info = openPush(*this, *push);
    }
}

// A fix that is no place names no room or cell. The scene then waits for the place that the map stands in for it
// when it opens.
void MainScene::getPlaceRet(S_Map_Place place)
{
    if (!place.isPlace()) {
        MapManager::getInstance()->awaitPlace(this);
        return;
    }
    clientall chat;
    chat.mutable_req_enterlocalchatroom()->set_chatroom_id(convertPlaceToChartroom(place));
    if (!send(clientall::MSG_REQ_ENTERLOCALCHATROOM, chat))
        return;

    clientall request;
    auto& visit = *request.mutable_req_visit_map();
    visit.mutable_id()->set_id(convertPlaceToId(place));
    // This withholds only the coordinates; the id computed from the place is sent either way.
    const bool hidesPlace = GameData::getInstance()->optionVisitMap == 1;
    if (!hidesPlace) {
        visit.mutable_location()->set_loc_x(place.longitude);
        visit.mutable_location()->set_loc_y(place.latitude);
    }
    send(clientall::MSG_REQ_VISIT_MAP, request);
}
