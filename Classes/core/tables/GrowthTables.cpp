/*
 * Loads the packaged growth tables and looks rows up in them. loadGrowth describes the columns of
 * each file and fills the members, mostly maps keyed by a level or id, and has to run before the
 * lookups. Lookups that return a pointer point into those maps and give null for an unknown key.
 * getFeedFruitID is the one lookup that can change a table.
 */
#include "core/tables/GrowthTables.h"

#include "core/tables/Columns.h"
#include "core/tables/Lookup.h"
#include "core/tables/TableKinds.h"

namespace {

using Boost = GrowthTables::S_Data_PetBoost;
using PetExp = GrowthTables::S_Data_PetExp;
using Quality = GrowthTables::S_Data_QualityLevel;
using Breakthrough = GrowthTables::S_Data_BreakThroughLevel;
using Feed = GrowthTables::S_Data_Feed;
using Chart = GrowthTables::S_Data_ChartPet;
using Hatch = GrowthTables::S_Data_HatchMaterial;

std::vector<int> evolutionLine(const table::Row& row)
{
    std::vector<int> line;
    for (int n = 1; n <= 5; ++n) {
        // The fallback of -1 tells a missing column from pet 0, which is kept. Gaps close up: 12,
        // nothing, 14 gives {12, 14}.
        if (const int pet = row.integer(table::numbered("up_pet", n), -1); pet >= 0)
            line.push_back(pet);
    }
    return line;
}

} // namespace

// Static and read from the file on each call, so it also works without loaded tables and does not
// touch petBoostList.
std::vector<Boost> GrowthTables::readPetBoosts()
{
    return table::readList<Boost>("pet_updata.json",
                                  {{"id", &Boost::id}, {"hp", &Boost::hp}, {"at", &Boost::at}, {"df", &Boost::df}});
}

void GrowthTables::loadGrowth()
{
    const table::Columns<Feed> feed = {
        {"lv", &Feed::lv},           {"s1_number", &Feed::s1_number}, {"s1_at", &Feed::s1_at},
        {"s1_at_v", &Feed::s1_at_v}, {"s1_df", &Feed::s1_df},         {"s1_df_v", &Feed::s1_df_v},
        {"s1_hp", &Feed::s1_hp},     {"s1_hp_v", &Feed::s1_hp_v},     {"s1_cri", &Feed::s1_cri},
        {"s1_doge", &Feed::s1_doge},
    };
    const table::Columns<Breakthrough> breakthrough = {
        {"id", &Breakthrough::id},
        {"up_data", &Breakthrough::up_data},
        {"num", &Breakthrough::num},
        {"price", &Breakthrough::price},
    };
    const table::Columns<Quality> quality = {
        {"id", &Quality::id}, {"up_data", &Quality::up_data}, {"lv_max", &Quality::lv_max}};
    const table::Columns<Chart> chart = {
        {"id", &Chart::id}, {"pet_id", &Chart::pet_id, -1}, {&Chart::up_pet, evolutionLine}};
    const table::Columns<PetExp> petExp = {
        {"lv", &PetExp::lv}, {"s1", &PetExp::s1}, {"s2", &PetExp::s2},
        {"s3", &PetExp::s3}, {"s4", &PetExp::s4}, {"s5", &PetExp::s5},
    };
    const table::Columns<Hatch> hatch = {
        {"tye", &Hatch::tye},   {"fire", &Hatch::fire},   {"water", &Hatch::water},
        {"wood", &Hatch::wood}, {"light", &Hatch::light}, {"dark", &Hatch::dark},
    };

    feedMap = table::readMap("data_feed.json", &Feed::lv, feed);
    breakThroughMap = table::readMap("data_newup.json", &Breakthrough::id, breakthrough);
    qualityLevelMap = table::readMap("data_evolution.json", &Quality::id, quality);
    chartPetMap = table::readMap("Illustrated_handbook.json", &Chart::id, chart);
    petExpList = table::readList("pet_for_exp.json", petExp);
    // Only the experience is kept, so a row's position stands for its level and the file must list
    // the levels in order from 1. Rows are added to the list, not put in place of it.
    table::loadDataFile("pet_need_exp.json",
                        [&](const table::Row& row) { petNeedExpList.push_back(row.integer("exp")); });
    petBoostList = readPetBoosts();
    hatchMaterialMap = table::readMap("egg_item.json", &Hatch::tye, hatch);
}

int Feed::fruit(int kind) const
{
    switch (kind) {
    case TableKinds::FruitAttack: return s1_at;
    case TableKinds::FruitDefence: return s1_df;
    case TableKinds::FruitHp: return s1_hp;
    case TableKinds::FruitCrit: return s1_cri;
    case TableKinds::FruitDodge: return s1_doge;
    default: return 0;
    }
}

int GrowthTables::getUpExpData(int petLevel) const
{
    // Level 1 is at index 0, so level 5 reads index 4. The subtraction is done in long long so
    // that even the smallest int does not overflow.
    return table::orZero(table::at(petNeedExpList, petLevel - 1LL));
}

const Quality* GrowthTables::qualityleveldata(int quality) const
{
    return table::find(qualityLevelMap, quality);
}

const Breakthrough* GrowthTables::breakthrough_level_Data(int level) const
{
    return table::find(breakThroughMap, level);
}

const Feed* GrowthTables::getFeedData(int feedLevel) const
{
    return table::find(feedMap, feedLevel);
}

int GrowthTables::getFeedFruitID(int kind, int feedLevel)
{
    // The range test relies on attack being the lowest fruit kind and dodge the highest. It comes
    // before the map access, so an unknown kind adds no row.
    if (kind < TableKinds::FruitAttack || kind > TableKinds::FruitDodge)
        return 0;
    // Once a missing level has been asked for here, getFeedData finds a row of zeros for it
    // instead of returning null.
    return feedMap[feedLevel].fruit(kind);
}

const Hatch* GrowthTables::getHatchID(int tye) const
{
    return table::find(hatchMaterialMap, tye);
}

const Chart* GrowthTables::getChartPetData(int handbookId) const
{
    return table::find(chartPetMap, handbookId);
}

const Chart* GrowthTables::getChartPetInnerID(int petId) const
{
    // The map is keyed by handbook id, not pet id, so this walks the entries in ascending id and
    // the lowest matching one wins.
    for (const auto& [id, entry] : chartPetMap) {
        if (entry.pet_id == petId)
            return &entry;
    }
    return nullptr;
}

void GrowthTables::getChartPetList(std::vector<Chart>& list) const
{
    list.clear();
    // Entries come out by ascending handbook id, whatever their order in the file.
    for (const auto& [id, entry] : chartPetMap)
        list.push_back(entry);
}

int GrowthTables::getChartPetSize() const
{
    return static_cast<int>(chartPetMap.size());
}
