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
