/*
 * Tells the client whom to show on the map: the visitors of the cells it asks about, and computer
 * players to roam there. Visitors come from two sources: cells that players have really visited,
 * and an invented crowd of computer players drawn from the cell's id. Roamers are picked at random
 * on each request, leaving out those the client says it already shows.
 */
#include "devserver/features/Feature.h"
#include "devserver/world/Lands.h"

#include <algorithm>

namespace devserver {
namespace {

constexpr int kMostCellsAsked = 21;
constexpr int kMostRoamers = 3;
/// How many computer players have been to a cell: to most none, and to a few a crowd.
constexpr int kCrowds[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 10};

// Works on its own copy of the list, so dropping the human players leaves the world's list alone.
std::vector<Player> computerPlayersOf(World& world)
{
    std::vector<Player> players = world.players();
    std::erase_if(players, [](Player player) { return !player->isComputer(); });
    return players;
}

void addComputerVisitors(clientpackage::visit_info& out, World& world, const std::vector<Player>& computers)
{
    constexpr int kSecondsApart = 3600;
    // Without this check the modulo below would divide by zero.
    if (computers.empty())
        return;
    const std::string& id = out.id().id();
    const int first = cellChance(id, "first visitor", computers.size());
    // Capped at the number of computer players, so that the walk round the list never names one of
    // them twice.
    const auto count = std::min<std::size_t>(kCrowds[cellChance(id, "crowd", std::size(kCrowds))], computers.size());
    for (std::size_t index = 0; index < count; ++index) {
        // With 4 computer players, a first of 3 and a count of 3, this lists indexes 3, 0 and 1,
        // seen at midnight, one hour before it and two hours before it.
        fill(*out.add_visitor(), computers[(first + index) % computers.size()],
             midnight(world.clock()) - static_cast<std::time_t>(index) * kSecondsApart);
    }
}

/// The client puts its own marker on a cell that lists the player, so the asker is listed only where they stand.
void listVisitors(Request& request)
{
    const auto& cells = request.message.req_mapblocks_visitor().maps();
    // Every asked cell is looked up for every player, so the number of cells is bounded before
    // that work starts.
    if (cells.size() > kMostCellsAsked)
        return request.refuse(kInvalid);
    const Player asker = request.player();
    const std::vector<Player> everyone = request.world.players();
    const std::vector<Player> computers = computerPlayersOf(request.world);
    for (const auto& asked : cells) {
        auto& info = *request.reply.mutable_ret_mapblocks_visitor()->add_info();
        *info.mutable_id() = asked;
        for (const Player player : everyone) {
            const MapCell* cell = visitedCell(player, asked.id());
            // Others appear with the time of their visit, the asker with the present time. An
            // asker who has visited the cell but stands elsewhere matches neither branch.
            if (cell && player->id != asker->id)
                fill(*info.add_visitor(), player, cell->visitedAt);
            else if (cell && asker->map.standingOn == cell->id)
                fill(*info.add_visitor(), player, request.world.now());
        }
        addComputerVisitors(info, request.world, computers);
    }
}

void listRoamers(Request& request)
{
    const auto& asked = request.message.req_map_roamplayer();
    auto& reply = *request.reply.mutable_ret_map_roamplayer();
    std::vector<Player> computers = computerPlayersOf(request.world);
    // Shuffled first, so taking players from the front until the reply is full makes a random
    // choice without repeats.
    std::ranges::shuffle(computers, request.world.random());
    for (const Player player : computers) {
        const bool shown = std::ranges::count(asked.showed_playerids(), player->id) > 0;
        // A client asking for 5 gets at most 3, and one asking for 0 or less gets none.
        if (!shown && reply.roamplayers_size() < std::min(asked.req_player_num(), kMostRoamers))
            fill(*reply.add_roamplayers(), player, request.world.now());
    }
}

} // namespace

void addMapPlayers(Features& features)
{
    features.on(clientall::MSG_REQ_MAPBLOCKS_VISITOR, listVisitors);
    features.on(clientall::MSG_REQ_MAP_ROAMPLAYER, listRoamers);
}

} // namespace devserver
