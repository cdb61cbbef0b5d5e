/*
 * Works out where each catalogued thing can be obtained by searching the fight and planting tables
 * for it, and appends the answer to its row. For each row, sourcesOf fills the numbered columns
 * and isOnMap the last one, both relying on drops to match a kind and id. The searched tables are
 * not among the catalogued ones, so rows can grow during the search. Columns are appended without
 * a check for existing ones, so this must run once per set of tables.
 */
#include "tools/pack/tables/WhereToGet.h"

#include "tools/pack/tables/AwardKind.h"

#include <fmt/format.h>

#include <algorithm>

namespace pack {

namespace {

constexpr int kDropSlots = 7;
constexpr std::size_t kSourceSlots = 6;
constexpr int kNoSource = -1;

// A missing table counts as empty; the static one keeps the returned reference valid.
const Table& rowsOf(const Tables& tables, std::string_view name)
{
    static const Table none;
    const auto found = tables.find(name);
    return found == tables.end() ? none : found->second;
}

// Kind and id must match in the same slot, since ids of different kinds may coincide. An absent
// slot reads as -1, which is no kind.
bool drops(const Row& fight, AwardKind kind, int id)
{
    for (int slot = 1; slot <= kDropSlots; ++slot) {
        if (fight.number(fmt::format("Drop_type_0{}", slot)) == kind &&
            fight.number(fmt::format("Drop_id_0{}", slot)) == id)
            return true;
    }
    return false;
}

// Rifts come first, since they are few and the list is cut short.
std::vector<int> sourcesOf(const Tables& tables, AwardKind kind, int id)
{
    constexpr std::pair<const char*, const char*> kFights[] = {
        {"Rift_raid", "Layer_1"}, {"level_list", "ID"}, {"JY_level_list", "ID"}};
    std::vector<int> sources;
    for (const auto& [table, key] : kFights) {
        for (const Row& fight : rowsOf(tables, table)) {
            if (drops(fight, kind, id) && std::ranges::count(sources, fight.number(key)) == 0)
                sources.push_back(fight.number(key));
        }
    }
    // Both cuts and pads: sources 3 and 8 become 3, 8, -1, -1, -1, -1, while of nine only the
    // first six remain.
    sources.resize(kSourceSlots, kNoSource);
    return sources;
}

bool isOnMap(const Tables& tables, AwardKind kind, int id)
{
    const auto isRaidDrop = [&](const Row& raid) { return drops(raid, kind, id); };
    const auto isCrop = [&](const Row& planting) { return kind == Item && planting.number("Item01_id") == id; };
    return std::ranges::any_of(rowsOf(tables, "Map_raid"), isRaidDrop) ||
           std::ranges::any_of(rowsOf(tables, "Plant_setting"), isCrop);
}

} // namespace

void addWhereToGet(Tables& tables)
{
    for (const auto& [kind, table, key] : kCatalogues) {
        if (kind == Badge || !tables.contains(table))
            continue;
        for (Row& row : tables.at(table)) {
            const int id = row.number(key);
            int slot = 0;
            for (const int source : sourcesOf(tables, kind, id))
                row.cells.push_back({fmt::format("dungeon_{}", ++slot), std::to_string(source)});
            row.cells.push_back({"map", isOnMap(tables, kind, id) ? "1" : "0"});
        }
    }
}

} // namespace pack
