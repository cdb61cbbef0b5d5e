/*
 * Brings the world map's cells, counters and visitors up to date from the server's messages.
 * Visited cells and cell details both pass through describeCell, which adds the cell and sets what
 * the two have in common; gatherings then mark cells as owned. Visitors become players of the
 * model, and each cell id has its own list of visits.
 */
#include "model/GameUser.h"
#include "model/apply/Rules.h"
#include "pb/client.pb.h"

#include <algorithm>

using namespace clientpackage;

namespace model {
namespace {

// The part that a visited cell and a cell's detail have in common.
template <class Info>
MapGridPtr describeCell(GameUser& user, const Info& info)
{
    // Without a raid this reads as a default message, so the cell is described with a default icon
    // and name.
    const map_explore_info& raid = info.explore_info();
    MapGridPtr cell = user.addMapGrid(info.id().id(), info.landtype(), info.map_type(), raid.iconid(), raid.raidname());
    cell->gather_type = info.gathertype();
    return cell;
}

template <class Info>
GameUser::MapCounter counterOf(const Info& info)
{
    return {info.times(), static_cast<float>(GameData::timeSec(info.next_update_time())), info.max_times(),
            info.buy_times()};
}

void applyGathering(GameUser& user, const mapgathering_info& info)
{
    const MapGridPtr cell = user.getMapGridData(info.id().id());
    // A gathering whose cell cannot be found is dropped.
    if (!cell)
        return;
    cell->gather_type = info.gather_type();
    cell->gather_on = true;
    cell->gather_timer = static_cast<float>(info.last_time());
    cell->gather_length = static_cast<float>(info.max_time());
    user.setMapGridState(cell, MAP_GRID_OWNED);
}

} // namespace

void applyMapState(GameUser& user, const self_mapinfo& info)
{
    // Cells come before gatherings, since applyGathering looks up its cell and overwrites the
    // gather type that describeCell sets.
    for (const auto& visited : info.visited())
        describeCell(user, visited);
    for (const auto& gathering : info.gathering())
        applyGathering(user, gathering);
    if (info.has_visit_times())
        user.visit_times = counterOf(info.visit_times());
    if (info.has_gathering_times())
        user.gather_times = counterOf(info.gathering_times());
}

void applyMapCell(GameUser& user, const mapblock_detail& detail)
{
    const MapGridPtr cell = describeCell(user, detail);
    cell->name = detail.mapname();
    cell->has_raid = detail.has_explore_info();
    // Without a raid the setting and levels below keep their former contents, so has_raid has to
    // be read before them.
    if (!cell->has_raid)
        return;
    cell->explore_setting = detail.explore_info().setting_id();
    // A cell's detail can arrive again, and without this its levels would be listed twice.
    cell->explore_levels.clear();
    for (const auto& level : detail.explore_info().levelinfos())
        cell->explore_levels.push_back({level.levellimit(), level.levelname()});
}

PlayerPtr addMapPlayer(GameUser& user, const visitor_simple_info& info, bool roaming)
{
    PlayerPtr player = user.addPlayer(info.playerid(), info.playername(), info.playersex(), info.playerlevel(),
                                      info.playerheard(), info.viplevel(), roaming);
    player->intro = info.playerintro();
    return player;
}

void applyVisitors(GameUser& user, const visit_info& info)
{
    const GameUser::Place place = GameMapDelegate::convertIdToPlace(info.id().id());
    auto& visits = user.map_visit_lists[info.id().id()];
    visits.clear();
    for (const visitor_simple_info& visitor : info.visitor()) {
        const PlayerPtr player = addMapPlayer(user, visitor, false);
        // Only a newer visit moves the player. With a last visit at 500, one at 300 leaves the
        // place as it is and one at 700 changes it; both are still listed for this cell.
        if (player->last_visit_time < visitor.visit_time()) {
            player->last_visit_time = visitor.visit_time();
            player->place = player->last_visit_place = place;
        }
        visits.push_back({visitor.visit_time(), player, place});
    }
    // Newest first: 300, 700, 500 become 700, 500, 300. Visits at equal times keep the server's
    // order.
    std::ranges::stable_sort(visits, std::greater(), &GameUser::map_visit_list::visit_time);
}

} // namespace model
