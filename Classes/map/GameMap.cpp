/*
 * Passes the screens' requests on to the map manager, which holds the mode, the fill switches and
 * the scale, and to the current layer, which is looked up afresh on each call because it may be
 * gone. The fill and scale methods change the manager first and the layer second, since the layer
 * reads the manager's values while it lays itself out.
 */
#include "map/GameMap.h"

#include "core/GameSave.h"
#include "core/MapCells.h"
#include "engine/http/HttpClient.h"
#include "map/MapLayer.h"
#include "map/MapManager.h"

using namespace std::chrono_literals;

namespace {

MapManager& manager()
{
    return *MapManager::getInstance();
}

void applyScale()
{
    if (MapLayer* layer = MapLayer::getCurLayer())
        layer->followScale();
}

} // namespace

GameMap* GameMap::getInstance()
{
    static GameMap instance;
    return &instance;
}

GameMap::GameMap()
{
    engine::http().setTimeouts(10s, 20s);
}

MapLayer* GameMap::mapShow(engine::Rect area, GameMapDelegate*)
{
    // The empty place fails isPlace(), which leaves the choice of centre to setCenterPlace.
    return MapLayer::create(area, Place{});
}

void GameMap::mapHide()
{
    if (MapLayer* layer = MapLayer::getCurLayer())
        layer->removeFromParent();
}

void GameMap::setMapMode(bool grid)
{
    // No layer call follows: cells read the mode in their next update, avatars at the layer's next
    // showPlayers.
    manager().mapMode = grid;
    GameSave::getInstance()->needSavedJson(GameSave::kMapButtonFile);
}

bool GameMap::getMapMode() const
{
    return manager().mapMode;
}

void GameMap::setFillGrid(bool shown)
{
    // At a zoom without cells the switch keeps its old value.
    if (!manager().zoomShowsCells())
        return;
    manager().fillGrid = shown;
    if (MapLayer* layer = MapLayer::getCurLayer())
        layer->showGrids();
}

bool GameMap::getFillGrid() const
{
    return manager().fillGrid;
}

void GameMap::setFillPlayer(bool shown)
{
    manager().fillPlayer = shown;
    if (MapLayer* layer = MapLayer::getCurLayer())
        layer->showPlayers();
}

bool GameMap::getFillPlayer() const
{
    return manager().fillPlayer;
}

void GameMap::addMapScale()
{
    manager().addScale();
    applyScale();
}

void GameMap::desMapScale()
{
    manager().descScale();
    applyScale();
}

GameMap::Place GameMap::getLocalPlace(GameMapDelegate* delegate, bool located)
{
    return located ? manager().getCurPlace(delegate, false) : MapLayer::center_place;
}

void GameMap::mapToLocal()
{
    mapToPlace(manager().fix());
}

void GameMap::mapToPlace(Place place)
{
    if (MapLayer* layer = MapLayer::getCurLayer())
        layer->setCenterPlace(place, true);
}

const std::vector<std::string>& GameMap::getCurShowList()
{
    // convertIdList only appends, so the list is emptied first; without a layer it stays empty.
    shownIds_.clear();
    if (const MapLayer* layer = MapLayer::getCurLayer())
        layer->convertIdList(shownIds_);
    return shownIds_;
}

std::vector<std::string> GameMap::getCurShowMaps() const
{
    return cells::blockAround(MapLayer::center_place);
}

std::vector<GameMap::Place> GameMap::getAroundGrid(Place place)
{
    return cells::neighbours(place);
}

std::vector<GameMap::Place> GameMap::getAroundGrid_roam(Place place)
{
    return cells::roamingPlaces(place);
}
