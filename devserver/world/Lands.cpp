/*
 * Works out what a cell of the world map holds by drawing repeatable numbers from its id, so
 * nothing has to be stored before a visit. discoverCell draws land, content and gathering type,
 * and renewMonster then picks the monster by land and day of the month. Looting or a missing
 * monster ends in clearCell, and fill turns the cell into the client's message, with the name
 * drawn anew each time.
 */
#include "devserver/world/Lands.h"

#include "core/GameMapDelegate.h"
#include "core/GameStr.h"
#include "devserver/Rules.h"
#include "devserver/world/World.h"
#include "pb/client.pb.h"

#include <algorithm>

namespace devserver {
namespace {

constexpr int kLands = 5;
// The repeats are the odds: of ten cells, about four are for gathering, three hold monsters, two
// hold chests and one is empty. The order counts too, since a draw is an index into this list.
constexpr MapType kContents[] = {kGatheringCell, kGatheringCell, kGatheringCell, kGatheringCell, kMonsterCell,
                                 kMonsterCell,   kMonsterCell,   kChestCell,     kChestCell,     kEmptyCell};

/// By land.
constexpr const char* kFirstNames[kLands][4] = {{"Ember", "Cinder", "Kettle", "Pepper"},
                                                {"Ripple", "Otter", "Misty", "Pebble"},
                                                {"Clover", "Acorn", "Willow", "Mossy"},
                                                {"Honey", "Daisy", "Amber", "Lantern"},
                                                {"Dusk", "Moth", "Velvet", "Owl"}};
constexpr const char* kLastNames[] = {"Corner", "Row", "Green", "Hollow", "Walk", "Common", "Hill", "Yard", "Lane"};
constexpr const char* kDifficulties[] = {"Easy", "Normal", "Hard"};

std::string nameOf(const MapCell& cell)
{
    // The clamp keeps the index inside the table for a cell whose land is out of range. Four first
    // names and nine last names give 36 names for a land.
    const auto& firstNames = kFirstNames[std::clamp(cell.landType, 0, kLands - 1)];
    return std::string(firstNames[cellChance(cell.id, "first name", std::size(firstNames))]) + " " +
           kLastNames[cellChance(cell.id, "last name", std::size(kLastNames))];
}

} // namespace

bool isCellId(const std::string& id)
{
    // The id must survive the trip to a place and back unchanged, which refuses a second spelling
    // of the same place.
    return !id.empty() && GameMapDelegate::convertPlaceToId(GameMapDelegate::convertIdToPlace(id)) == id;
}

int cellChance(const std::string& id, std::string_view question, std::size_t choices)
{
    // The question is part of the seed, so the draws for one cell differ from each other.
    // Rewording a question changes its answers for all cells, and with "first name" or "last name"
    // also the names of cells already visited.
    const std::string text = id + std::string(question);
    std::uint32_t number = 0;
    // The standard fixes the algorithm of seed_seq, so the number does not change from one run to
    // the next. The number of choices must not be 0, because it is the divisor below.
    std::seed_seq(text.begin(), text.end()).generate(&number, &number + 1);
    return static_cast<int>((number >> 8) % choices);
}

MapCell discoverCell(const World& world, const std::string& id)
{
    MapCell cell{.id = id, .visitedAt = world.now(), .raidName = {}};
    cell.landType = cellChance(id, "land", kLands);
    cell.mapType = kContents[cellChance(id, "content", std::size(kContents))];
    // Drawn for cells of every content, one in three being for mining.
    cell.gatherType = cellChance(id, "gathering", 3) == 0 ? kMining : kPlanting;
    renewMonster(world, cell);
    return cell;
}

void renewMonster(const World& world, MapCell& cell)
{
    if (cell.mapType != kMonsterCell)
        return;
    // The land is the index into the day's list: land 2 gets the third entry. A list too short for
    // the land, or an entry without a level row, empties the cell, and an emptied cell gets no
    // monster later because of the check above.
    const std::vector<int> roaming = tables().getMaybeShowPetList(world.clock().localTime(world.now()).tm_mday);
    const auto land = static_cast<std::size_t>(cell.landType);
    const auto* raid = land < roaming.size() ? tables().getMapLevelData(roaming[land]) : nullptr;
    if (!raid)
        return clearCell(cell);
    cell.raidId = raid->world;
    cell.raidIcon = raid->ID;
    cell.raidName = gameText(raid->level_name, "level_text");
}

void clearCell(MapCell& cell)
{
    cell.mapType = kEmptyCell;
    cell.raidName.clear();
    cell.raidId = cell.raidIcon = 0;
}

MapCell* visitedCell(Player player, const std::string& id)
{
    // The pointer leads into the player's own list, so it should not be kept while cells are added
    // or removed.
    const auto found = std::ranges::find(player->map.cells, id, &MapCell::id);
    return found == player->map.cells.end() ? nullptr : &*found;
}

void fill(clientpackage::mapblock_detail& out, const MapCell& cell)
{
    out.mutable_id()->set_id(cell.id);
    out.set_mapname(nameOf(cell));
    out.set_landtype(cell.landType);
    out.set_map_type(cell.mapType);
    out.set_gathertype(cell.gatherType);
    // The exploration part is created only for a monster whose level row is found; other cells go
    // out without it.
    const auto* row = cell.mapType == kMonsterCell ? tables().getMapLevelData(cell.raidId) : nullptr;
    if (!row)
        return;
    auto& raid = *out.mutable_explore_info();
    raid.set_iconid(cell.raidIcon);
    raid.set_raidname(cell.raidName);
    raid.set_setting_id(cell.raidId);
    for (const char* difficulty : kDifficulties) {
        auto& level = *raid.add_levelinfos();
        level.set_levellimit(row->LV_LIMIT);
        level.set_levelname(difficulty);
    }
}

} // namespace devserver
