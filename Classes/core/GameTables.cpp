#include "core/GameTables.h"

#include "core/tables/Lookup.h"
#include "core/tables/TableFile.h"
#include "core/tables/Truncate.h"

#include <algorithm>
#include <memory>

const GameTables& GameTables::packaged()
{
    static const auto tables = [] {
        auto loaded = std::make_unique<GameTables>();
        loaded->loadPackaged();
        return loaded;
    }();
    return *tables;
}

void GameTables::loadPackaged()
{
    loadSkills();
    loadGrowth();
    loadPets();
    loadItems();
    loadPlayer();
    loadStages();
    loadRewards();
    loadChallenges();
    loadManaged(TableSource::Packaged);
}

void GameTables::loadManaged(TableSource source)
{
    loadManagedRewards(source);
    loadEvents(source);
    loadManagedChallenges(source);
}

const GameTables::S_Data_PetBoost* GameTables::getBoostData(int position) const
{
    return table::at(petBoostList, position);
}

const GameTables::S_Data_PetBoost* GameTables::getBoostData(const std::string& pid) const
{
    const S_DataPet* pet = getPetData(pid);
    return pet ? getBoostData(pet->id) : nullptr;
}

// Each level's experience follows from the one before. A table whose coefficient lies near 1 climbs by tiny steps
// for tens of millions of levels before it settles, so the walk goes no higher than a pet can grow.
int GameTables::getNewUpExpData(int petId, int level) const
{
    const S_DataPet* pet = getPetData(petId);
    if (!pet)
        return 0;
    const int last = std::min(level, getHighestPetLevel());
    int exp = pet->for_exp;
    for (int reached = 1; reached < last; ++reached) {
        const int next = truncateToInt(static_cast<float>(pet->extra) + static_cast<float>(exp) * pet->coefficient);
        if (next == exp)
            break;
        exp = next;
    }
    return exp;
}

int GameTables::getHighestPetLevel() const
{
    int highest = static_cast<int>(petNeedExpList.size());
    for (const S_DataPlayer& row : playerLevelList)
        highest = std::max(highest, row.PetLv);
    for (const auto& [quality, row] : qualityLevelMap)
        highest = std::max(highest, row.lv_max);
    return highest;
}
