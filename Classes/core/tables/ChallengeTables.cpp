/*
 * Fills the challenge tables and answers queries on them. loadChallenges reads the rifts, the
 * daily arena awards and the daily raids; loadManagedChallenges reads the three tables whose
 * source the caller picks and keeps the old rows when a file brings none. The getters work on
 * those members alone, so loading has to come first. Getters that return a pointer point into the
 * stored vectors, while the others hand out copies.
 */
#include "core/tables/ChallengeTables.h"

#include "core/tables/Columns.h"
#include "core/tables/Lookup.h"
#include "core/tables/TableKinds.h"

namespace {

using Rift = ChallengeTables::S_Data_Rift;
using Floor = ChallengeTables::S_Data_Pagoda;
using ArenaAward = ChallengeTables::S_Data_ArenaAward;
using Offer = ChallengeTables::S_Data_HonourShop;

std::time_t openTime(const table::Row& row)
{
    return table::localHour(row, {"op_year", "op_month", "op_day", "op_hous"});
}

std::time_t endTime(const table::Row& row)
{
    return table::localHour(row, {"ed_year", "ed_month", "ed_day", "ed_hous"});
}

// Slots without a drop are skipped, so a position in the result is not a slot number: with only
// slots 1 and 3 filled, slot 3 ends up at index 1.
std::vector<Floor::Pagoda_Award> towerDrops(const table::Row& row)
{
    std::vector<Floor::Pagoda_Award> drops;
    for (int n = 1; n <= 4; ++n) {
        if (const auto drop = table::drop(row, n))
            drops.push_back({drop->type, drop->id});
    }
    return drops;
}

std::vector<ArenaAward> readArenaAwards(const char* fileName, TableSource source)
{
    const table::Columns<ArenaAward> columns = {
        {"PVP_index", &ArenaAward::PVP_index},
        {"Start_rank", &ArenaAward::Start_rank},
        {"End_rank", &ArenaAward::End_rank},
        {"Award_type", &ArenaAward::Award_type},
        {"Id", &ArenaAward::Id},
        {"Num", &ArenaAward::Num},
    };
    return table::readList(fileName, columns, source);
}

template <class Row>
const Row* atLayers(const std::vector<Row>& rows, int layer1, int layer2)
{
    return table::first(rows, [&](const Row& row) { return row.Layer_1 == layer1 && row.Layer_2 == layer2; });
}

} // namespace

void ChallengeTables::loadChallenges()
{
    const table::Columns<Rift> rift = {
        {"Layer_1", &Rift::Layer_1},     {"Layer_2", &Rift::Layer_2},
        {"Raidid", &Rift::Raidid},       {"Loot_pet_limit", &Rift::Loot_pet_limit},
        {"Limit_num", &Rift::Limit_num}, {"Nedd_point", &Rift::Nedd_point},
        {"LV_LIMIT", &Rift::LV_LIMIT},   {"Rules", &Rift::Rules},
        {&Rift::day, table::weekdays},
    };
    riftList = table::readList("Rift_raid.json", rift);
    dailyArenaAwardList = readArenaAwards("Daily_rank_reward.json", TableSource::Packaged);
    table::loadDataFile("raid.json", [&](const table::Row& row) {
        for (const char* element : {"fire", "ice", "grass", "light", "dark"}) {
            // A cell of 0 or less means no raid of that element. The first raid found creates the
            // day's entry, so a day without raids has none.
            if (const int raid = row.integer(element); raid > 0)
                dailyRaidPetMap[row.integer("day")].push_back(raid);
        }
    });
}

void ChallengeTables::loadManagedChallenges(TableSource source)
{
    const table::Columns<Offer> offer = {
        {"Shop_id", &Offer::Shop_id}, {"Item_type", &Offer::Item_type}, {"Id", &Offer::Id},
        {"Num", &Offer::Num},         {"Honour", &Offer::Honour},
    };
    const table::Columns<Floor> floor = {
        {"Layer_1", &Floor::Layer_1},       {"Layer_2", &Floor::Layer_2},  {"Raidid", &Floor::Raidid},
        {"Nedd_point", &Floor::Nedd_point}, {&Floor::open_time, openTime}, {&Floor::end_time, endTime},
        {&Floor::drops, towerDrops},
    };
    // Each table is judged alone: a shop file without rows keeps the old shop but does not hold
    // back new awards or floors.
    table::replaceUnlessEmpty(honourShopMap, table::readMap("PVP_shop.json", &Offer::Shop_id, offer, source));
    table::replaceUnlessEmpty(arenaAwardList, readArenaAwards("Rank_reward.json", source));
    table::replaceUnlessEmpty(pagodaList, table::readList("Rift_town.json", floor, source));
}

const Rift* ChallengeTables::getRiftData(int rift, int difficulty) const
{
    return atLayers(riftList, rift, difficulty);
}

bool ChallengeTables::getRiftList(std::vector<Rift>& list) const
{
    list = riftList;
    return true;
}

std::vector<int> ChallengeTables::getMaybeShowPetList(int day) const
{
    const std::vector<int>* raids = table::find(dailyRaidPetMap, day);
    return raids ? *raids : std::vector<int>{};
}

const Floor* ChallengeTables::getPagodaData(std::time_t time) const
{
    return table::first(pagodaList,
                        [&](const Floor& floor) { return floor.open_time < time && time < floor.end_time; });
}

// Ignores the opening period. If floors of several periods share both layers, the first in file
// order is returned.
const Floor* ChallengeTables::getPagodaLevelData(int tower, int difficulty) const
{
    return atLayers(pagodaList, tower, difficulty);
}

const Floor* ChallengeTables::getNextPagodaData(std::time_t time) const
{
    const Floor* next = nullptr;
    // The rows need not be sorted by time. With openings 100, 300 and 200 and time 150, 300 is
    // taken first and then gives way to 200; on a tie the strict comparison keeps the earlier row.
    for (const Floor& floor : pagodaList) {
        if (floor.open_time > time && (!next || floor.open_time < next->open_time))
            next = &floor;
    }
    return next;
}

// When several award rows cover the rank, the first in file order is returned. An unknown kind and
// a rank outside the table both give nullopt.
std::optional<ArenaAward> ChallengeTables::getArenaAwardData_rank(int rank, int kind) const
{
    const std::vector<ArenaAward> rows = getArenaAwardData(rank, kind, true);
    return rows.empty() ? std::nullopt : std::optional(rows.front());
}

std::vector<ArenaAward> ChallengeTables::getArenaAwardData(int value, int kind, bool byRank) const
{
    if (kind != TableKinds::ArenaSeasonAward && kind != TableKinds::ArenaDailyAward)
        return {};
    const auto matches = [&](const ArenaAward& row) {
        // Both ends of a band count: for ranks 11 to 50, 11 and 50 match and 51 does not.
        return byRank ? row.Start_rank <= value && value <= row.End_rank : row.PVP_index == value;
    };
    return table::all(kind == TableKinds::ArenaSeasonAward ? arenaAwardList : dailyArenaAwardList, matches);
}

bool ChallengeTables::getArenaAwardList(std::vector<ArenaAward>& list) const
{
    list.clear();
    for (size_t i = 0; i < arenaAwardList.size(); ++i) {
        const auto sameBand = [&](const ArenaAward& other) { return other.PVP_index == arenaAwardList[i].PVP_index; };
        const bool isLastRow = i + 1 == arenaAwardList.size();
        // Compares neighbours, so the rows of a band have to stand together. With bands 1, 1, 2,
        // 2, 3, indexes 1 and 3 are taken because the next band differs. Index 4 has no next row
        // to read, so it is taken because band 3 is not in the list yet.
        if (isLastRow ? !table::first(list, sameBand) : !sameBand(arenaAwardList[i + 1]))
            list.push_back(arenaAwardList[i]);
    }
    return true;
}

bool ChallengeTables::getHonourShopList(std::vector<Offer>& list) const
{
    // The map's order puts the offers out by ascending Shop_id.
    for (const auto& [id, offer] : honourShopMap)
        list.push_back(offer);
    return true;
}
