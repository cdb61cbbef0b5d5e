#pragma once

#include "devserver/world/Player.h"

#include <string_view>

/// What the cells of the world map hold. All of it follows from a cell's id, so every player finds the same.
namespace devserver {

enum MapType { kEmptyCell = 0, kMonsterCell = 1, kGatheringCell = 2, kChestCell = 3 };
enum GatherType { kPlanting = 0, kMining = 1 };

/// Whether the text is the id of a cell, written as the grid writes it.
bool isCellId(const std::string& id);

/// A number from 0 to `choices` - 1 that depends only on the cell and the question.
int cellChance(const std::string& id, std::string_view question, std::size_t choices);

/// The cell as it is before anyone has looted it.
MapCell discoverCell(const World& world, const std::string& id);
/// Gives a cell whose monster still lives the monster that roams its land today.
void renewMonster(const World& world, MapCell& cell);
/// Leaves nothing but the land.
void clearCell(MapCell& cell);

/// Null unless the player has visited it.
MapCell* visitedCell(Player player, const std::string& id);

void fill(clientpackage::mapblock_detail& out, const MapCell& cell);

} // namespace devserver
