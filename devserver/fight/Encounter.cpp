/*
 * Reads the level and raid tables into encounters and rolls the loot of a win. The finders hold
 * their tables in local statics, so a file is loaded by the first call of its finder and kept from
 * then on. What they return is a copy, which a caller may change without touching the table.
 * rollLoot throws dice of its own, so one encounter with one seed gives the same loot again.
 */
#include "devserver/fight/Encounter.h"

#include "core/tables/Lookup.h"
#include "core/tables/TableFile.h"
#include "devserver/Rules.h"
#include "devserver/fight/Dice.h"

#include <algorithm>

namespace devserver {
namespace {

constexpr int kMapRaidDifficulties = 3;
constexpr int kLevelsPerMapRaidDifficulty = 12;

Encounter readEncounter(const table::Row& row)
{
    Encounter encounter{
        .enemyLevel = std::max(1, row.integer("lv")),
        .background = row.integer("Background", 1),
        .boss = row.integer("boss", -1),
        .exp = row.integer("exp"),
        .petExp = row.integer("pet_exp"),
        .gold = row.integer("gold"),
    };
    // A number below 0 adds nothing, so the list may hold fewer than four minions or none.
    for (const char* key : {"pet1", "pet2", "pet3", "pet4"}) {
        if (const int kind = row.integer(key, -1); kind >= 0)
            encounter.minions.push_back(kind);
    }
    // Gaps between the columns close up here: the first filled one becomes the front of the list,
    // which rollLoot treats as certain.
    for (int n = 1; n <= 7; ++n) {
        if (const auto drop = table::drop(row, n))
            encounter.drops.push_back({drop->type, drop->id, row.integer(table::numbered("Drop_Num_", n), 1)});
    }
    return encounter;
}

/// The encounters of one file, by one or two of its columns.
class EncounterTable {
public:
    EncounterTable(const char* fileName, const char* key, const char* secondKey = nullptr)
    {
        table::loadDataFile(fileName, [&](const table::Row& row) {
            // A table with one key column stores 0 as the second key, the same 0 that find takes
            // by default. When two rows share a key, emplace keeps the first.
            rows_.emplace(std::pair(row.integer(key), secondKey ? row.integer(secondKey) : 0), readEncounter(row));
        });
    }

    std::optional<Encounter> find(int key, int secondKey = 0) const
    {
        const Encounter* encounter = table::find(rows_, {key, secondKey});
        return encounter ? std::optional(*encounter) : std::nullopt;
    }

private:
    std::map<std::pair<int, int>, Encounter> rows_;
};

int dropPercent(int type)
{
    return type == TableKinds::AwardPet ? 30 : type == TableKinds::AwardSoul ? 40 : 50;
}

} // namespace

std::optional<Encounter> storyEncounter(int levelId)
{
    static const EncounterTable normal("level_list.json", "ID");
    static const EncounterTable elite("JY_level_list.json", "ID");
    // The limit itself still belongs to the normal levels; only ids above it are elite.
    return (levelId > GameTables::kNoEliteProgress ? elite : normal).find(levelId);
}

std::optional<Encounter> dailyEncounter(int chapter, int difficulty)
{
    static const EncounterTable levels("Daily_level_list.json", "ID");
    // Chapter and difficulty only lead to a level's ID; the encounter is then the row with that
    // ID.
    const auto* level = tables().getLevelData(chapter, difficulty, true);
    return level ? levels.find(level->ID) : std::nullopt;
}

std::optional<Encounter> riftEncounter(int rift, int difficulty)
{
    static const EncounterTable floors("Rift_raid.json", "Layer_1", "Layer_2");
    return floors.find(rift, difficulty);
}

std::optional<Encounter> towerEncounter(int tower, int difficulty)
{
    static const EncounterTable floors("Rift_town.json", "Layer_1", "Layer_2");
    return floors.find(tower, difficulty);
}

/// The row is the easiest difficulty; each harder one raises the enemies and adds the rewards once more.
std::optional<Encounter> mapRaidEncounter(int raidId, int difficulty)
{
    static const EncounterTable raids("Map_raid.json", "Layer_1");
    std::optional<Encounter> raid = raids.find(raidId);
    if (!raid || difficulty < 1 || difficulty > kMapRaidDifficulties)
        return std::nullopt;
    // With a row of level 10, difficulty 3 gives level 10 + 2 * 12 = 34 and three times the pet
    // experience, gold and drop counts. The player's own experience stays as the row has it.
    raid->enemyLevel += (difficulty - 1) * kLevelsPerMapRaidDifficulty;
    raid->petExp *= difficulty;
    raid->gold *= difficulty;
    for (Encounter::Drop& drop : raid->drops)
        drop.count *= difficulty;
    return raid;
}

Award rollLoot(const Encounter& encounter, std::uint32_t seed)
{
    Dice dice(seed);
    Award loot{.gold = encounter.gold};
    for (const Encounter::Drop& drop : encounter.drops) {
        // The first drop is known by its address, so the loop has to go by reference. It throws no
        // die; the others throw one each, in list order.
        if (&drop == &encounter.drops.front() || dice.chance(dropPercent(drop.type)))
            loot.add(drop.type, drop.id, drop.count);
    }
    return loot;
}

} // namespace devserver
