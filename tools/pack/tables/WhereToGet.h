#pragma once

#include "tools/pack/tables/Table.h"

namespace pack {

/// Gives every pet, item, soul stone and piece its "dungeon_1" to "dungeon_6" and "map" columns, from the drops of
/// the levels, rifts and map raids and from the plantings. So the where-to-get view cannot promise what never drops.
void addWhereToGet(Tables& tables);

} // namespace pack
