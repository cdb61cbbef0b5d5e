/*
 * Points the grid's tap callback and two shared links at the map; the map mode is read at each
 * call.
 */
#include "app/MapWiring.h"

#include "map/GameMap.h"
#include "map/MapGrid.h"
#include "scenes/worldmap/MapView.h"
#include "ui/ScreenLinks.h"

void connectMap()
{
    MapGrid::onTapped = MapView::showExploring;
    screenLinks().showCellVisitors = MapView::showPlayerByData;
    screenLinks().isMapInGridMode = [] { return GameMap::getInstance()->getMapMode(); };
}
