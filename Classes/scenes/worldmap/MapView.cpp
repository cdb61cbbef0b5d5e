#include "scenes/worldmap/MapView.h"

#include "core/GameSave.h"
#include "engine/base/Clock.h"
#include "map/GameMap.h"
#include "map/MapLayer.h"
#include "scenes/main/MainScene.h"
#include "scenes/worldmap/ComRule.h"
#include "scenes/worldmap/MapHunt.h"
#include "scenes/worldmap/MapRules.h"
#include "scenes/worldmap/MapTip.h"
#include "scenes/worldmap/OwnerView.h"
#include "ui/Screen.h"
#include "ui/dialogs/RewardDlg.h"

#include <cmath>

namespace {

constexpr float kMapWidth = 506;
/// What the frame takes of the free height.
constexpr float kMapMargin = 40;
constexpr float kRecountSeconds = 10;
constexpr std::size_t kCellsPerRequest = 3;
constexpr const char* kHuntAlert = "map_shoulieqingbao_point/taihao_dian";
/// What stands over the map's frame, which players' cards keep clear of.
constexpr const char* kOverTheMap[] = {"kaicai_count", "shuihu_tubiao", "haojiao_tubiao",
                                       "guize_button", "plus",          "sub"};

GameMap& gameMap()
{
    return *GameMap::getInstance();
}

/// The hunt's day begins at five in the morning.
std::time_t startOfHuntDay()
{
    constexpr int kFirstHour = 5;
    std::tm date = GameData::getCurTime(0);
    date.tm_mday -= date.tm_hour < kFirstHour ? 1 : 0;
    date.tm_hour = kFirstHour;
    date.tm_min = date.tm_sec = 0;
    return engine::wallClock().fromLocalTime(date);
}

std::vector<PetPtr> roamingPets(int secondsFromNow)
{
    std::vector<PetPtr> pets;
    GameUser::getInstance()->getmaybeShowPetList(pets, GameData::getCurTime(secondsFromNow).tm_mday);
    return pets;
}

/// The value that a pair of buttons of that name shows; nothing for any other button.
std::optional<bool> switchOf(const std::string& name)
{
    const auto holds = [&](const char* word) { return name.find(word) != std::string::npos; };
    if (holds("grid"))
        return gameMap().getFillGrid();
    if (holds("palyer"))
        return gameMap().getFillPlayer();
    if (holds("butten_change"))
        return gameMap().getMapMode();
    return std::nullopt;
}

} // namespace

void refreshMap(Node* dialog)
{
    if (gameMap().getFillGrid()) {
        gameMap().setFillGrid(false);
        gameMap().setFillGrid(true);
    }
    if (dialog)
        dialog->removeFromParent();
}

MapView* MapView::create(float freeHeight, Vec2 origin, _E_MAPVIEW_TYPE mode)
{
    auto* view = engine::create<MapView>();
    if (!view)
        return nullptr;
    view->setDetail(freeHeight, origin);
    view->freeHeight_ = freeHeight;
    view->mode_ = mode;
    if (!view->addLayer())
        return nullptr;

    const bool exploring = mode == kMapExploreGrid;
    for (const char* name : {"kaicai_count", "map_shoulieqingbao_point", "shuihu_tubiao", "haojiao_tubiao"})
        fill::visible(view->rootWidget, name, exploring);
    if (exploring)
        view->showExpLore();
    else
        view->showPlayerView();
    return view;
}

bool MapView::init()
{
    loadView("map/mapView.ExportJson");
    // Going back from the map alone opens a fresh map rather than the home page.
    setUserData(MainScene::kMapMark);
    fill::visible(rootWidget, "tishi", GameUser::getInstance()->gatherState());
    untilRecount_ = kRecountSeconds;

    onButton("map_button_area", [] { OwnerView::show(); });
    onButton("map_shoulieqingbao_point", &MapView::openHunt);
    onButton("zhongzhi_count", [] { MapTip::create(MapTip::kGathers); });
    onButton("kaicai_count", [] { MapTip::create(MapTip::kExplores); });
    onButton("butten_shouhuo", &MapView::harvestAll);
    onButton("plus", [] { gameMap().addMapScale(); });
    onButton("sub", [] { gameMap().desMapScale(); });
    onButton("guize_button", [] { ComRule::show(gameText("tips_141", "tips")); });
    return rootWidget != nullptr;
}

bool MapView::addLayer()
{
    Widget* frame = widgetAt(rootWidget, "map_frame/map_layer");
    layer_ = frame ? gameMap().mapShow({0, 0, kMapWidth, freeHeight_ - kMapMargin}, MainScene::getInstance()) : nullptr;
    if (!layer_)
        return false;
    frame->addChild(layer_, 1);
    gameMap().framePosition = frame->toWorld({});

    const bool exploring = mode_ == kMapExploreGrid;
    gameMap().setMapMode(exploring);
    gameMap().setFillPlayer(!exploring);
    gameMap().setFillGrid(exploring);
    if (exploring)
        showSwitchPair("butten_change", true);
    return true;
}

// A screen that was opened over this one by a link has taken the layer away, or brought its own.
void MapView::refresh()
{
    if (layer_ && layer_ == MapLayer::getCurLayer())
        return;
    if (layer_)
        layer_->removeFromParent();
    addLayer();
}

void MapView::onEnter()
{
    GameView::onEnter();
    scheduleUpdate();
}

void MapView::onExit()
{
    unscheduleUpdate();
    GameView::onExit();
}

void MapView::showCoveredMap()
{
    MapLayer* layer = layer_.get();
    if (!layer || layer != MapLayer::getCurLayer())
        return;
    std::vector<engine::Rect> covered;
    for (const char* name : kOverTheMap) {
        const Widget* widget = widgetAt(rootWidget, name);
        if (!widget || !widget->isShown())
            continue;
        const engine::Rect box = widget->worldBox();
        const Vec2 corner = layer->toLocal(box.origin);
        const Vec2 opposite = layer->toLocal(box.origin + Vec2{box.size.width, box.size.height});
        covered.push_back({corner, {opposite.x - corner.x, opposite.y - corner.y}});
    }
    layer->setCoveredAreas(std::move(covered));
}

void MapView::update(float dt)
{
    GameUser& user = *GameUser::getInstance();
    if (mode_ == kMapExploreGrid) {
        if (currentCounts() != shown_)
            showExpLore();
        showExploreBar();
    }
    untilRecount_ -= dt;
    if (untilRecount_ < 0) {
        untilRecount_ = kRecountSeconds;
        user.refreshTips(GameUser::kTipGather);
    }
    // The avatars are refreshed with the switch as it stands: the mode button flips it along with the map mode, so
    // switching it on in grid mode would leave it off in player mode, where the visitors' replies need it.
    if (std::exchange(user.roam_players_arrived, false))
        gameMap().setFillPlayer(gameMap().getFillPlayer());
    fill::visible(rootWidget, "tishi", user.tip_counts[GameUser::kTipGather] > 0);

    showCoveredMap();

    const std::string centre = GameMapDelegate::convertPlaceToId(gameMap().getLocalPlace(nullptr, false));
    if (std::exchange(askedCell_, centre) != centre)
        askForVisitors();
}

MapView::Counts MapView::currentCounts()
{
    const GameUser& user = *GameUser::getInstance();
    return {user.visit_times.times, user.getFeedNum(worldmap::kWateringCan), user.getFeedNum(worldmap::kHorn)};
}

void MapView::showExpLore()
{
    shown_ = currentCounts();
    fill::number(rootWidget, "kaicai_count/kaicai_leftnum", shown_.explores);
    fill::number(rootWidget, "kaicai_count/kaicai_rightnum", GameUser::getInstance()->visit_times.max);
    fill::number(rootWidget, "shuihu_tubiao/shuihu_shuzi", shown_.wateringCans);
    fill::number(rootWidget, "haojiao_tubiao/haojiao_shuzi", shown_.horns);
    showExploreBar();

    const std::time_t lastHunt = GameSave::getInstance()->getTodaymaphunt();
    if (lastHunt == 0 || engine::wallClock().now() - lastHunt >= engine::kSecondsPerDay)
        fill::redDot(rootWidget, kHuntAlert, true);
}

void MapView::showExploreBar()
{
    const GameUser::MapCounter& explores = GameUser::getInstance()->visit_times;
    const float wait = explores.times < explores.max ? explores.timer : 0;
    fill::bar(rootWidget, "kaicai_count/kaicaitiao", std::trunc(100 - wait * 100 / worldmap::kRefillSeconds));
}

// Nothing of the player's own grows in this mode, so the harvest goes, and the tools below it close up to the top of
// the rail. The switch shows the way back to the cells.
void MapView::showPlayerView()
{
    if (Widget* button = widgetAt(rootWidget, "butten_shouhuo"))
        button->setEnabled(false);
    showSwitchPair("butten_change", gameMap().getMapMode());
    Widget* harvest = widgetAt(rootWidget, "butten_shouhuo");
    Widget* plots = widgetAt(rootWidget, "map_button_area");
    Widget* gathers = widgetAt(rootWidget, "zhongzhi_count");
    Widget* toPlayers = widgetAt(rootWidget, "butten_change");
    Widget* toCells = widgetAt(rootWidget, "butten_change_0");
    if (!harvest || !plots || !gathers || !toPlayers || !toCells)
        return;
    const float places[] = {harvest->y(), plots->y(), gathers->y()};
    plots->setY(places[0]);
    gathers->setY(places[1]);
    toPlayers->setY(places[2]);
    toCells->setY(places[2]);
}

// Only the last request, which takes the ids left over, has a handler: by its reply the model holds all the lists.
void MapView::askForVisitors()
{
    const std::vector<std::string> ids = gameMap().getCurShowMaps();
    const std::span<const std::string> all = ids;
    std::size_t first = 0;
    for (; first + kCellsPerRequest <= all.size(); first += kCellsPerRequest)
        worldmap::askForVisitors(all.subspan(first, kCellsPerRequest), nullptr);
    worldmap::askForVisitors(all.subspan(first), [](const clientall& reply) {
        if (gameMap().getFillPlayer())
            gameMap().setFillPlayer(true);
        if (reply.has_ret_mapblocks_visitor())
            refreshMap();
    });
}

void MapView::menuAfterTouch(Button* button)
{
    if (const auto on = button ? switchOf(button->name()) : std::nullopt)
        showSwitchPair(button->name(), *on);
    else
        GameView::menuAfterTouch(button);
}

// Of the two buttons, the plain name shows while the switch is on, and the one with "_0" while it is off.
void MapView::showSwitchPair(const std::string& button, bool on)
{
    const std::string name = button.substr(0, button.find("_0"));
    for (const auto& [twin, shown] : {std::pair{name, on}, std::pair{name + "_0", !on}}) {
        if (Widget* widget = widgetAt(rootWidget, twin)) {
            widget->setEnabled(shown);
            widget->setVisible(shown);
        }
    }
}

void MapView::openHunt()
{
    GameSave& save = *GameSave::getInstance();
    save.setTodaymaphunt(startOfHuntDay());
    save.needSavedJson(GameSave::kMapButtonFile);
    if (MapHunt* hunt = MapHunt::create(roamingPets(0), roamingPets(engine::kSecondsPerDay)))
        hunt->openOnMainScene();
    fill::redDot(rootWidget, kHuntAlert, false);
}

void MapView::harvestAll()
{
    clientall request;
    request.mutable_req_auto_finishgather();
    send(clientall::MSG_REQ_AUTO_FINISHGATHER, request, [view = WeakPtr(this)](const clientall& reply) {
        if (!reply.has_ret_auto_finishgather())
            return;
        const auto& harvest = reply.ret_auto_finishgather();
        if (!accepted(reply, clientall::MSG_REQ_AUTO_FINISHGATHER)) {
            prompt::fading("tips_112");
            return;
        }
        for (const auto& id : harvest.ids())
            worldmap::endGathering(GameUser::getInstance()->getMapGridData(id.id()));
        if (view)
            fill::holder(view->rootWidget, "butten_shouhuo", nullptr);
        RewardDlg::show(RewardDlg::valueOf(harvest.gather_award(), RewardDlg::kWithHonour));
        refreshMap();
    });
}
