#include "core/GameTables.h"

#include "core/tables/Lookup.h"
#include "core/tables/TableFile.h"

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
