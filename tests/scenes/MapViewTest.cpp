#include "scenes/worldmap/MapView.h"

#include "core/MapCells.h"
#include "map/GameMap.h"
#include "map/MapLayer.h"
#include "map/MapPlayer.h"
#include "model/GameUser.h"
#include "scenes/main/MainScene.h"
#include "scenes/social/FriendView.h"
#include "tests/scenes/HandServer.h"
#include "tests/scenes/InGame.h"
#include "tests/support/Frames.h"
#include "ui/Fill.h"

#include <gtest/gtest.h>

TEST(MapView, NearbyModeShowsNoCellsOrCountersAndGetsItsLayerBackAfterBeingCovered)
{
    GameUser::getInstance()->roam_request_pending = true;
    GameMap& map = *GameMap::getInstance();
    MapView* view = MapView::create(800, {120, 90}, kMapNearbyPlayers);
    ASSERT_NE(view, nullptr);
    runEmptyScene()->addChild(view);
    for (const char* name : {"kaicai_count", "map_shoulieqingbao_point", "haojiao_tubiao", "butten_shouhuo"})
        EXPECT_FALSE(widgetAt(view, name)->isShown()) << name;

    map.mapHide();
    map.setMapMode(true);
    view->refresh();
    ASSERT_NE(MapLayer::getCurLayer(), nullptr);
    EXPECT_TRUE(MapLayer::getCurLayer()->isWithin(view));
    EXPECT_TRUE(map.getFillPlayer() && !map.getMapMode() && map.getCurShowList().empty());
}

// Roaming players that arrive refresh the avatars in either mode, and the mode button, which the main scene answers by
// flipping the map mode and the fill-player switch together, leaves the switch on exactly in player mode. There the
// visitors' reply for the cells that the map has moved to brings up the visitor's card.
TEST(MapView, RoamingPlayersKeepTheFillPlayerSwitchWithThePlayerMode)
{
    using clientpackage::clientall;
    HandServer server;
    startInGame(server.peer.port(), 10);
    showMainScene();
    GameUser& user = *GameUser::getInstance();
    user.roam_request_pending = true;
    GameMap& map = *GameMap::getInstance();
    MainScene& scene = *MainScene::getInstance();
    // Of the visitor requests for the cells around the centre, only the last has a handler; until its reply the
    // overlay takes the touches.
    const auto answerVisitors = [&](const std::string& reply) {
        for (int request = 0; request < 7; ++request)
            server.passOver(clientall::MSG_REQ_MAPBLOCKS_VISITOR);
        server.answer(clientall::MSG_REQ_MAPBLOCKS_VISITOR, "ret_mapblocks_visitor { IsOK: 0 " + reply + " }");
        LoopbackPeer::runFrames(5);
    };
    const auto cardOf = [](const std::string& name) -> const Widget* {
        const MapLayer* layer = MapLayer::getCurLayer();
        if (!layer)
            return nullptr;
        for (const auto& child : layer->children()) {
            for (const auto& node : child->children()) {
                const Widget* shown =
                    dynamic_cast<MapPlayer*>(node.get()) ? widgetAt(node.get(), "player_name") : nullptr;
                if (shown && shown->shownText() == name)
                    return widgetAt(node.get(), "player_card");
            }
        }
        return nullptr;
    };
    // The grid opens from the main scene's map button, the players from the friends screen.
    for (const _E_MAPVIEW_TYPE mode : {kMapExploreGrid, kMapNearbyPlayers}) {
        if (mode == kMapExploreGrid) {
            scene.viewMenuByName("menu_map");
        } else {
            scene.viewMenuByName("menu_friends");
            stepFrames(1);
            FriendView::showNearbyPlayers();
        }
        stepFrames(2);
        auto* view = dynamic_cast<MapView*>(scene.viewList.back().get());
        ASSERT_NE(view, nullptr) << mode;
        ASSERT_EQ(map.getMapMode(), mode == kMapExploreGrid);
        answerVisitors("");
        // Roaming players arrive before each press, not after the last: the switch has to be right by itself.
        int presses = 0;
        do {
            user.roam_players_arrived = true;
            stepFrames(1);
            EXPECT_FALSE(user.roam_players_arrived);
            EXPECT_EQ(map.getFillPlayer(), !map.getMapMode()) << mode << " " << presses;
            const Widget* button = widgetAt(view->rootWidget, map.getMapMode() ? "butten_change" : "butten_change_0");
            ASSERT_TRUE(button && button->isShown()) << mode << " " << presses;
            tapAt(button->worldBox().center());
            stepFrames(1);
        } while (map.getMapMode() && ++presses < 3);
        ASSERT_FALSE(map.getMapMode()) << mode;
        EXPECT_TRUE(map.getFillPlayer()) << mode;

        const GameMap::Place next = cells::neighbours(map.getLocalPlace(nullptr, false))[0];
        map.mapToPlace(next);
        stepFrames(1);
        const std::string visitor = "Wanderer " + std::to_string(mode);
        EXPECT_EQ(cardOf(visitor), nullptr) << mode;
        answerVisitors("info { id { id: '" + GameMapDelegate::convertPlaceToId(next) +
                       "' } visitor { playerid: " + std::to_string(700 + mode) + " playername: '" + visitor +
                       "' playersex: 1 playerlevel: 12 visit_time: 5 playerheard: 1 } }");
        const Widget* card = cardOf(visitor);
        EXPECT_TRUE(card && card->isShown()) << mode;
    }
}
