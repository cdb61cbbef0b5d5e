/*
 * Loads chosen packaged tables into maps and a list, and answers look-ups from them. The file name
 * decides which container is filled, so a question about a table that was not loaded finds an
 * empty one. Pet values combine the growth rows held here with the tables of the shared GameData.
 */
#include "core/GameEphemeral.h"

#include "core/GameData.h"
#include "core/tables/Lookup.h"
#include "core/tables/TableFile.h"

namespace {

void addByStar(std::map<int, int>& values, const std::string& fileName, const char* key)
{
    // Rows are keyed by star, and a later row for the same star replaces the earlier one.
    table::loadDataFile(fileName, [&](const table::Row& row) { values[row.integer("star", 1)] = row.integer(key); });
}

} // namespace

GameEphemeral::GameEphemeral(const std::string& fileName)
{
    getGameEphemeralData(fileName);
}

void GameEphemeral::getGameEphemeralData(const std::string& fileName)
{
    if (fileName == "pet_updata.json") {
        for (const S_Ephemeral_PetUpdate& row : GameTables::readPetBoosts())
            growth_[row.id] = row;
    } else if (fileName == "Plant_setting.json") {
        table::loadDataFile(fileName, [&](const table::Row& row) {
            const int item = row.integer("Item01_id");
            // Plants are appended in file order, which getMapInfo() relies on. Loading the file
            // again would add them a second time, whereas the maps would only overwrite their
            // entries.
            plants_.push_back({row.integer("Map_type"), row.integer("Player_lv"), item, {{item, item}}});
        });
    } else if (fileName == "pet_pay.json") {
        addByStar(petGold_, fileName, "gold");
    } else if (fileName == "item_pay.json") {
        addByStar(itemGold_, fileName, "gold");
    } else if (fileName == "build_item.json") {
        addByStar(compoundItems_, fileName, "item");
    }
}

const GameEphemeral::S_Ephemeral_PetUpdate* GameEphemeral::getUpdateData(int petId) const
{
    // The row belongs to this holder, so the pointer must not outlive it.
    return table::find(growth_, petId);
}

const GameEphemeral::S_Ephemeral_MapAward* GameEphemeral::getMapInfo(int mapType, int n) const
{
    int seen = 0;
    for (const S_Ephemeral_MapAward& plant : plants_) {
        // Only rows of the wanted type are counted: with types 1, 2, 1 the second plant of type 1
        // is the third row. An `n` below 1 gives null. Loading more plants can move the rows and
        // invalidate pointers handed out earlier.
        if (plant.Map_type == mapType && ++seen == n)
            return &plant;
    }
    return nullptr;
}

int GameEphemeral::getHchengItemGold(int kind, int star) const
{
    // Without this test an unknown kind would be priced as a pet by the choice below.
    if (kind != CompoundItem && kind != CompoundPet)
        return 0;
    return table::orZero(table::find(kind == CompoundItem ? itemGold_ : petGold_, star));
}

int GameEphemeral::getHchengItemMaterial(int kind, int star) const
{
    return kind == CompoundItem ? table::orZero(table::find(compoundItems_, star)) : 0;
}

PetStats GameEphemeral::getPetData(int petId, int level, int quality, int breakthrough) const
{
    return wholeStats(getPetData(true, petId, level, quality, breakthrough));
}

ExactPetStats GameEphemeral::getPetData(bool exact, int petId, int level, int quality, int breakthrough) const
{
    const ExactPetStats stats =
        exactPetStats(*GameData::getInstance(), getUpdateData(petId), {petId, level, quality, breakthrough});
    if (exact)
        return stats;
    // The cut values go back into floats, so both cases share one return type.
    const PetStats whole = wholeStats(stats);
    return {static_cast<float>(whole.hp), static_cast<float>(whole.at), static_cast<float>(whole.df)};
}

FeedBonus GameEphemeral::getPetFeedData(int petId, int level, int quality, int breakthrough,
                                        const FeedLevels& feed) const
{
    // The bonus is reckoned from the exact values, so no fraction is lost before it is applied.
    return feedBonus(*GameData::getInstance(), getPetData(true, petId, level, quality, breakthrough), feed);
}
