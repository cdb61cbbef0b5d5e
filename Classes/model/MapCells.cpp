/*
 * Keeps the map cells by id and moves them through their states. A cell's record is made when it
 * is added or when a neighbour is first visited, so exploring one cell brings the next ones into
 * being. State changes go through setMapGridState, which opens the surroundings on a first visit.
 */
#include "core/MapCells.h"
#include "model/GameUser.h"
#include "model/Helpers.h"

using namespace model;

namespace {

// The record of a cell; a new one is open.
MapGridPtr cellFor(GameUser& user, const std::string& id, GameUser::Place place)
{
    MapGridPtr& cell = user.map_grids[id];
    if (!cell) {
        cell = std::make_shared<UserMapGrid>();
        cell->id = id;
        // The place is set only here; a cell that exists already keeps its own.
        cell->place = place;
    }
    return cell;
}

void openNeighbours(GameUser& user, GameUser::Place centre)
{
    if (!centre.isPlace())
        return;
    for (const GameUser::Place place : cells::neighbours(centre)) {
        if (!place.isPlace())
            continue;
        const MapGridPtr neighbour = cellFor(user, GameMapDelegate::convertPlaceToId(place), place);
        // Only hidden cells change, so a visited or owned neighbour keeps its state.
        if (neighbour->state == MAP_GRID_HIDDEN)
            neighbour->state = MAP_GRID_OPEN;
    }
}

} // namespace

MapGridPtr GameUser::getMapGridData(const std::string& id) const
{
    return recordAt(map_grids, id);
}

MapGridPtr GameUser::getMapGridData(Place place) const
{
    return place.isPlace() ? getMapGridData(GameMapDelegate::convertPlaceToId(place)) : nullptr;
}

MapGridPtr GameUser::addMapGrid(const std::string& id, int landType, int mapType, int exploreIcon,
                                const std::string& exploreName)
{
    MapGridPtr cell = cellFor(*this, id, GameMapDelegate::convertIdToPlace(id));
    cell->explore_icon = exploreIcon;
    cell->explore_name = exploreName;
    // The sum is made in 64 bits and clamped: land type 0 gives 1, and the largest int stays as it
    // is.
    cell->type = saturated(landType + 1LL);
    cell->map_type = mapType;
    // Visited has to come before owned, because only the step from open to visited opens the
    // neighbours. A cell without gather_on ends as visited.
    setMapGridState(cell, MAP_GRID_VISITED);
    if (cell->gather_on)
        setMapGridState(cell, MAP_GRID_OWNED);
    return cell;
}

bool GameUser::setMapGridState(const MapGridPtr& cell, E_User_MapGridState state)
{
    const MapGridPtr stored = cell ? getMapGridData(cell->id) : nullptr;
    if (!stored)
        return false;
    // The old state must be read before the write below, as cell is normally the stored record
    // itself.
    const bool firstVisit = stored->state == MAP_GRID_OPEN && state == MAP_GRID_VISITED;
    cell->state = state;
    if (firstVisit)
        openNeighbours(*this, cell->place);
    return true;
}

bool GameUser::setMapGridFinishGather(const MapGridPtr& cell)
{
    if (!cell || !getMapGridData(cell->id))
        return false;
    cell->gather_on = false;
    cell->gather_done = false;
    return true;
}

bool GameUser::gatherState() const
{
    // True once some cell with gather_on has its timer at zero or below.
    return std::ranges::any_of(
        map_grids, [](const auto& entry) { return entry.second->gather_on && entry.second->gather_timer <= 0; });
}

void GameUser::getOwnGridList(std::vector<MapGridPtr>& list) const
{
    list = recordsWhere(map_grids, [](const MapGridPtr& cell) { return cell->state == MAP_GRID_OWNED; });
}
