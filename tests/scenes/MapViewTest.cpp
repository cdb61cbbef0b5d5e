#include "scenes/worldmap/MapView.h"

#include "map/GameMap.h"
#include "map/MapLayer.h"
#include "model/GameUser.h"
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

// Roaming players that arrive refresh the avatars in either mode, and after the mode button (which flips the map mode
// and the fill-player switch together) the switch is on exactly in player mode, where the visitors' replies need it.
TEST(MapView, RoamingPlayersKeepTheFillPlayerSwitchWithThePlayerMode)
{
    GameUser& user = *GameUser::getInstance();
    user.roam_request_pending = true;
    GameMap& map = *GameMap::getInstance();
    for (const _E_MAPVIEW_TYPE mode : {kMapExploreGrid, kMapNearbyPlayers}) {
        map.mapHide();
        stepFrames(1);
        MapView* view = MapView::create(800, {120, 90}, mode);
        ASSERT_NE(view, nullptr);
        engine::Scene* scene = runEmptyScene();
        scene->addChild(view);
        for (int flips = 0; flips < 3; ++flips) {
            user.roam_players_arrived = true;
            stepFrames(1);
            EXPECT_FALSE(user.roam_players_arrived);
            EXPECT_EQ(map.getFillPlayer(), !map.getMapMode()) << mode << " " << flips;
            map.setMapMode(!map.getMapMode());
            map.setFillPlayer(!map.getFillPlayer());
        }
        view->removeFromParent();
        stepFrames(1);
    }
}
