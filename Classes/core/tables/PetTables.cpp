/*
 * Builds the pet catalogue from data files and answers lookups on it, with static helpers that
 * turn numbers into picture paths. The functions at the top derive single fields from a whole row,
 * and petColumns joins them to the plain columns. loadPets reads release yields and quality steps
 * before the pets, because pets keep pointers into those two containers. A pet's id is its
 * position in petList, so the row order of the data file decides which pet an id names.
 */
#include "core/tables/PetTables.h"

#include "core/tables/Columns.h"
#include "core/tables/Lookup.h"

#include <fmt/format.h>

namespace {

using Pet = PetTables::S_DataPet;
using Quality = PetTables::S_DataQuality;
using Explode = PetTables::S_DataExplode;

// Slots that fall back to -1 are skipped, while 0 counts as an item id. If two slots name the same
// item, the later count replaces the earlier one.
std::map<int, int> qualityItems(const table::Row& row)
{
    std::map<int, int> items;
    for (int n = 1; n <= 4; ++n) {
        if (const int item = row.integer(table::numbered("up_item_", n), -1); item >= 0)
            items[item] = row.integer(table::numbered("up_item_", n, "_num"), -1);
    }
    return items;
}

// Adds nothing unless both the id and its count are zero or more. Zero has to pass as an id, since
// pet kinds are numbered from 0. A repeated id overwrites the earlier count instead of adding to
// it.
void addCost(std::map<int, int>& costs, const table::Row& row, const std::string& key)
{
    const int id = row.integer(key, -1);
    const int count = row.integer(key + "_num", -1);
    if (id >= 0 && count >= 0)
        costs[id] = count;
}

std::map<int, int> evolutionSouls(const table::Row& row)
{
    std::map<int, int> costs;
    addCost(costs, row, "soul_stone");
    return costs;
}

std::map<int, int> evolutionItems(const table::Row& row)
{
    std::map<int, int> costs;
    for (int n = 1; n <= 3; ++n)
        addCost(costs, row, table::numbered("up_item", n));
    return costs;
}

std::vector<int> breakthroughSouls(const table::Row& row)
{
    const int soul = row.integer("newup_soul");
    // The braces make a list of one element that holds the id; std::vector<int>(soul) would make
    // that many zeros.
    return soul > 0 ? std::vector{soul} : std::vector<int>{};
}

// Style 3 gives "human"; a number that is not in the map, such as 6, gives "insect".
std::string styleName(const table::Row& row)
{
    static const std::map<int, std::string> kStyles = {
        {1, "beast"}, {2, "plant"}, {3, "human"}, {4, "element"}, {5, "dargon"}};
    const std::string* name = table::find(kStyles, row.integer("style"));
    return name ? *name : "insect";
}

// Entries without a column name hand the whole row to a function. The id, evolution_rows, explode
// and the two star pictures are absent: they depend on the row's position, on other tables or on a
// field already read, so loadPets fills them in.
table::Columns<Pet> petColumns()
{
    return {
        {"pid", &Pet::pid},
        {"type", &Pet::type},
        {"name", &Pet::name},
        {&Pet::style, styleName},
        {"body", &Pet::body, 11},
        {"star", &Pet::star},
        {"change_lv", &Pet::change_lv},
        {"hp", &Pet::hp},
        {"at", &Pet::at},
        {"df", &Pet::df},
        {"power", &Pet::power, 8},
        {"pet_type", &Pet::pet_type},
        {"for_exp", &Pet::for_exp},
        {"coefficient", &Pet::coefficient},
        {"extra", &Pet::extra},
        {"text", &Pet::text},
        {"evolution", &Pet::evolution},
        {"cri", &Pet::cri, table::kHundredths},
        {"eva", &Pet::eva, table::kHundredths},
        {"up_pet", &Pet::up_pet, -1},
        {&Pet::dungeon, table::sources<-1>},
        {&Pet::soul_stone, evolutionSouls},
        {&Pet::up_item, evolutionItems},
        {&Pet::newup_soul, breakthroughSouls},
        {"egg", &Pet::egg},
        {"map", &Pet::map},
        {"hatch", &Pet::hatch},
        {"skill_normal", &Pet::skill_normal},
        {"skill_critial", &Pet::skill_critial},
        {"skill_small", &Pet::skill_small},
        {"skill_big", &Pet::skill_big},
        {"skill_team", &Pet::skill_team},
        {"skill_passive", &Pet::skill_passive},
        {"sell", &Pet::sell},
    };
}

/// Backgrounds are numbered 1 to 6; anything else shows the first.
int backgroundNumber(int element)
{
    return element >= 1 && element <= 6 ? element : 1;
}

} // namespace

void PetTables::loadPets()
{
    explodeMap = table::readMap<Explode>(
        "data_explode.json", &Explode::id,
        {{"id", &Explode::id}, {"soul_stone", &Explode::soul_stone}, {"soul_stone_num", &Explode::soul_stone_num}});
    evolutionTypeList = table::readList<Quality>("evolution_type.json", {{"id", &Quality::id},
                                                                         {"class", &Quality::evo_class},
                                                                         {"price", &Quality::price},
                                                                         {&Quality::up_item, qualityItems}});

    // The pets read below point into evolutionTypeList and explodeMap, so both must be complete
    // here. Growing or replacing the list later would leave evolution_rows dangling.
    const auto columns = petColumns();
    petList.clear();
    table::loadDataFile("data_pet.json", [&](const table::Row& row) {
        Pet pet = table::readRow(row, columns);
        // The size before the push is the position this row will take, so the first pet gets 0. It
        // must be set before explode is looked up, as that search uses the id.
        pet.id = getPetCount();
        const int family = row.integer("evolution_type");
        for (const Quality& quality : evolutionTypeList) {
            if (quality.id == family)
                pet.evolution_rows[quality.evo_class] = &quality;
        }
        pet.explode = table::find(explodeMap, pet.id);
        pet.star_pic_up = getPetStarColor(pet.change_lv, true);
        pet.star_pic = getPetStarColor(pet.change_lv, false);
        petList.push_back(std::move(pet));
    });
}

// Gives null for -1, so the up_pet of a pet that does not evolve can be passed straight in.
const Pet* PetTables::getPetData(int petId) const
{
    return table::at(petList, petId);
}

const Pet* PetTables::getPetData(const std::string& pid) const
{
    return table::first(petList, [&](const Pet& pet) { return pet.pid == pid; });
}

int PetTables::getPetCount() const
{
    return static_cast<int>(petList.size());
}

TableKinds::E_Data_ElementType PetTables::getElementType(const std::string& name)
{
    static const std::map<std::string, TableKinds::E_Data_ElementType> kElements = {
        {"Fire", TableKinds::ElementFire},   {"Water", TableKinds::ElementWater}, {"Wood", TableKinds::ElementWood},
        {"Light", TableKinds::ElementLight}, {"Dark", TableKinds::ElementDark},
    };
    const auto* element = table::find(kElements, name);
    return element ? *element : TableKinds::ElementNone;
}

// Colour 1 gives "star_upyin.png" when small and "pet_info_view/petstar_yin.png" otherwise. Colour
// 2 has no word, so its large name drops the underscore too: "pet_info_view/petstar.png". Other
// numbers use "tong".
std::string PetTables::getPetStarColor(int colour, bool small)
{
    const std::string word = colour == 1 ? "yin" : colour == 2 ? "" : "tong";
    if (small)
        return "star_up" + word + ".png";
    return "pet_info_view/petstar" + (word.empty() ? word : "_" + word) + ".png";
}

std::string PetTables::getPetTypePic(int feedMode)
{
    return fmt::format("pet_info_view/feedmode_0{}.png", feedMode);
}

// The list position is the element number, so 1 gives "element/fire.png" and the order must not
// change. Outside 0 to 5 the result is an empty string.
std::string PetTables::getElementPic(int element)
{
    static const std::vector<std::string> kPictures = {"empty.png", "fire.png",  "water.png",
                                                       "leef.png",  "light.png", "dark.png"};
    const std::string* picture = table::at(kPictures, element);
    return picture ? "element/" + *picture : "";
}

std::string PetTables::getElementStage(int element)
{
    return fmt::format("map_sample/popup_0{}_bg.png", backgroundNumber(element));
}

std::string PetTables::getElementBigStage(int element)
{
    return fmt::format("explore_view/buttenmap_img0{}.png", backgroundNumber(element));
}
