/*
 * Answers the map requests: the list of a player's cells, a visit to a cell, and the detail of a
 * cell visited before. The standingOn field decides how a visit is treated: entering the game
 * clears it, the next visit sets it, and visits after that must border a visited cell and cost a
 * point. A visit and a detail request can both open a chest, which clears the cell before the
 * reply is filled, so the reply describes the cell as it is afterwards.
 */
#include "core/MapCells.h"
#include "devserver/features/Feature.h"
#include "devserver/world/Lands.h"

#include <algorithm>

namespace devserver {
namespace {

constexpr int kOutOfReach = 1;
constexpr int kNoVisitsLeft = 2;

struct Chest {
    const char* name;
    Award award;
};

Chest chestOn(const MapCell& cell)
{
    const Chest chests[] = {
        {"Gardener's Chest", {.gold = 1000, .items = {{kWateringCan, 3}}}},
        {"Hunter's Chest", {.gold = 1000, .items = {{kHorn, 3}}}},
        {"Pedlar's Chest", {.gold = 2500, .items = {{kWateringCan, 1}, {kHorn, 1}}}},
        {"Glittering Chest", {.diamonds = 20, .items = {{kWateringCan, 1}, {kHorn, 1}}}},
    };
    // The draw is keyed by the cell's id and takes the array's size as its bound, so adding a
    // chest needs no other change here.
    return chests[cellChance(cell.id, "chest", std::size(chests))];
}

void lootChest(Player player, MapCell& cell, clientpackage::visit_map_award& out)
{
    const Chest chest = chestOn(cell);
    clearCell(cell);
    player.grant(chest.award);
    out.set_award_icon(0);
    out.set_award_name(chest.name);
    fill(*out.mutable_award(), chest.award);
}

// One visited neighbour is enough, whichever it is; the cell in standingOn plays no part.
bool isWithinReach(Player player, const std::string& id)
{
    return std::ranges::any_of(cells::neighbours(GameMapDelegate::convertIdToPlace(id)), [&](cells::Place place) {
        return visitedCell(player, GameMapDelegate::convertPlaceToId(place)) != nullptr;
    });
}

// Returns a reference into the player's cells, so changes to it are kept. A cell new to the player
// is appended first; only a known one has its visit time renewed here. Don't hold the reference
// while another cell is added.
MapCell& enter(Player player, const std::string& id)
{
    MapCell* cell = visitedCell(player, id);
    if (!cell)
        return player->map.cells.emplace_back(discoverCell(player.world(), id));
    cell->visitedAt = player.world().now();
    return *cell;
}

/// The first visit after entering the game reports where the phone is. It is free, may be anywhere, and opens no chest,
/// since no screen would show the award.
void visit(Request& request)
{
    const Player player = request.player();
    const std::string& id = request.message.req_visit_map().id().id();
    auto& reply = *request.reply.mutable_ret_visit_map();
    if (!isCellId(id))
        return request.refuse(kInvalid);
    // Within visit only this branch sets standingOn, so it keeps the phone's first place while
    // later visits go elsewhere. Returning here also skips the CellVisited event.
    if (player->map.standingOn.empty()) {
        player->map.standingOn = id;
        return fill(*reply.mutable_map_detail(), enter(player, id));
    }
    if (!isWithinReach(player, id))
        return request.refuse(kOutOfReach);
    if (player->map.visits.points < 1)
        return request.refuse(kNoVisitsLeft);

    // The point is taken only after the last refusal, so a refused visit costs nothing.
    --player->map.visits.points;
    MapCell& cell = enter(player, id);
    // The other chests wait until their cell is opened.
    if (cell.mapType == kChestCell && cellChance(id, "unlocked", 2) == 0)
        lootChest(player, cell, *reply.mutable_visit_award());
    fill(*reply.mutable_map_detail(), cell);
    player.announce({GameEvent::CellVisited});
}

void describe(Request& request)
{
    const Player player = request.player();
    MapCell* cell = visitedCell(player, request.message.req_getmap_info().id().id());
    if (!cell)
        return request.refuse(kOutOfReach);
    auto& reply = *request.reply.mutable_ret_getmap_info();
    // Renewed before the fill, so the reply shows the cell after any change the renewal makes.
    renewMonster(request.world, *cell);
    // No "unlocked" draw here, unlike in visit: a chest that stayed shut during the visit opens
    // when its detail is asked for.
    if (cell->mapType == kChestCell)
        lootChest(player, *cell, *reply.mutable_visit_award());
    fill(*reply.mutable_map_detail(), *cell);
}

void listCells(Request& request)
{
    fill(*request.reply.mutable_ret_self_mapinfo()->mutable_info(), request.player());
}

void arrive(Player player, const GameEvent&)
{
    player->map.standingOn.clear();
    for (MapCell& cell : player->map.cells)
        renewMonster(player.world(), cell);
}

} // namespace

void addMapExploring(Features& features)
{
    features.on(clientall::MSG_REQ_SELF_MAPINFO, listCells);
    features.on(clientall::MSG_REQ_VISIT_MAP, visit);
    features.on(clientall::MSG_REQ_GETMAP_INFO, describe);
    features.when(GameEvent::EnteringGame, arrive);
}

} // namespace devserver
