/*
 * Keeps the player's pets by inner id and the chart's pets by chart number, in two separate
 * collections filled through the same insert step. The addPet overloads all end in the one that
 * takes a kind and an inner id, which returns a pet already held instead of replacing it. The list
 * methods filter these collections by family, page or bond. Several of them depend on which pets
 * stand in the fighting slots, and these are compared by pointer, so the team must share its
 * records with the collection.
 */
#include "model/GameUser.h"
#include "model/Helpers.h"
#include "pb/client.pb.h"

#include <span>

using namespace model;

namespace {

constexpr const char* kPlaceholderModel = "p-001a";
constexpr int kPlaceholderLevel = 999;
constexpr int kTrainingPetType = 4; // has no quality steps

// Stores a new pet under `key`, or under the next free key when that is negative.
PetPtr insert(std::map<int, PetPtr>& collection, PetPtr pet, int key, int level, int exp)
{
    if (!pet)
        return nullptr;
    // With keys 3 and 8 in use the next one is 9, and an empty collection starts at 1. Zero counts
    // as a given key.
    if (key < 0)
        key = collection.empty() ? 1 : saturated(collection.rbegin()->first + 1LL);
    pet->inner_id = key;
    pet->level = level;
    pet->exp = exp;
    return collection[key] = std::move(pet);
}

// The five slots that fight; the player's own team has a spare one behind them.
std::span<const PetPtr> fightingSlots(const GameUser& user)
{
    // Without a player there are no slots, so no pet counts as fighting.
    if (!user.self_player)
        return {};
    const std::span team(user.self_player->team);
    // The span only views the team, so it must not outlive a change to that vector. The minimum is
    // needed because first() may not ask for more slots than there are.
    return team.first(std::min<std::size_t>(team.size(), UserPlayer::kTeamSize));
}

// The entry that stands for an empty place in the team.
PetPtr makePlaceholder()
{
    PetPtr pet = UserPet::create(kPlaceholderModel);
    if (!pet) {
        // When create yields nothing, a bare row stands in, so the placeholder is never null.
        GameData::S_DataPet row;
        row.pid = kPlaceholderModel;
        row.up_pet = -1;
        pet = std::make_shared<UserPet>();
        pet->adoptCatalogue(std::move(row));
    }
    pet->inner_id = UserPet::kPlaceholderId;
    pet->level = kPlaceholderLevel;
    return pet;
}

// An unknown family matches no pet, which makes its list empty.
bool belongsTo(int family, const PetPtr& pet, const GameUser& user)
{
    switch (family) {
    case GameUser::kPetsAll:
    case GameUser::kPetsForTeam:
    case GameUser::kPetsWithPlaceholder: return true;
    case GameUser::kPetsWithEvolution: return !pet->getUpgradeKind().empty();
    // Only the fighting slots protect a pet here, so one in the spare slot can still be
    // expendable, whereas teamPetList counts the spare slot as well.
    case GameUser::kPetsExpendable: return !pet->excluded && !pet->gathering && !contains(fightingSlots(user), pet);
    case GameUser::kPetsAtHome: return !pet->gathering;
    case GameUser::kPetsWithQuality:
        return !pet->catalogue->evolution_rows.empty() && pet->quality != UserPet::kTopQuality &&
               pet->catalogue->pet_type != kTrainingPetType;
    case GameUser::kPetsWithBreakThrough: return pet->hasBreakThrough();
    default: return false;
    }
}

// Whether the pet can be chosen right now for what the family is listed for.
bool isAvailableIn(int family, const PetPtr& pet, const GameUser& user)
{
    switch (family) {
    case GameUser::kPetsForTeam: return !user.teamPetList(pet) && !pet->gathering;
    case GameUser::kPetsWithEvolution: return pet->getIsEvolution();
    case GameUser::kPetsWithQuality: return pet->getIsQuality();
    case GameUser::kPetsWithBreakThrough: return pet->getIsBreakThrough();
    // Families without a test of their own have no available pets, so the second flag removes
    // nothing from their lists.
    default: return false;
    }
}

} // namespace

// For a pet already held, kind, level and exp are ignored. A negative innerId finds nothing and
// lets insert choose the key.
PetPtr GameUser::addPet(int kind, int innerId, int level, int exp)
{
    if (PetPtr held = getPetData(innerId))
        return held;
    setopen_evolution_timeer(true);
    return insert(pets, UserPet::create(kind), innerId, level, exp);
}

PetPtr GameUser::addPet(const std::string& pid, int innerId, int level, int exp)
{
    const auto* row = GameData::getInstance()->getPetData(pid);
    // An unknown pid can still return the pet held under innerId, otherwise null.
    return row ? addPet(row->id, innerId, level, exp) : getPetData(innerId);
}

PetPtr GameUser::addPet(int kind, const clientpackage::single_pet_detail& detail, int innerId, int level, int exp)
{
    PetPtr pet = addPet(kind, innerId, level, exp);
    // The detail is applied to held pets too, so this overload also serves to update them.
    if (pet)
        pet->refresh_by_pb(detail);
    return pet;
}

PetPtr GameUser::addPet(const clientpackage::single_self_pet_detail& pet)
{
    if (!pet.has_pet_info())
        return nullptr;
    const auto& detail = pet.pet_info();
    return addPet(detail.petid(), detail, pet.innerid(), detail.level(), 0);
}

// A known chart number returns its record with the quality it was first given.
PetPtr GameUser::addChartPet(int number, int kind, int quality)
{
    if (PetPtr known = getChartPetData(number))
        return known;
    PetPtr pet = insert(chart_pets, UserPet::create(kind), number, 1, 0);
    if (pet) {
        pet->quality = quality;
        // The level cap follows from the quality, so the two are set together.
        pet->max_level = UserPet::levelCap(quality);
    }
    return pet;
}

PetPtr GameUser::getPetData(int innerId) const
{
    return recordAt(pets, innerId);
}

PetPtr GameUser::getChartPetData(int number) const
{
    return recordAt(chart_pets, number);
}

int GameUser::getPetNum(int kind) const
{
    // Counts by catalogue id rather than inner id, so three pets of one kind give 3.
    return static_cast<int>(
        std::ranges::count_if(pets, [kind](const auto& entry) { return entry.second->catalogue->id == kind; }));
}

// Removes the pet even if it is in a fighting slot; the overload for a list spares those.
void GameUser::usePetList(int innerId)
{
    pets.erase(innerId);
}

void GameUser::usePetList(const std::vector<PetPtr>& used)
{
    // The held record is looked up by inner_id, so a fighting pet is spared even when the caller
    // passes a different object with its id.
    for (const PetPtr& pet : used)
        if (pet && !contains(fightingSlots(*this), getPetData(pet->inner_id)))
            pets.erase(pet->inner_id);
}

bool GameUser::teamPetList(const PetPtr& pet) const
{
    return pet && self_player && contains(self_player->team, pet);
}

void GameUser::getPetList(std::vector<PetPtr>& list, int family, bool second) const
{
    list = recordsWhere(pets, [&](const PetPtr& pet) {
        // With second set, the pets that can be chosen now are left out: for kPetsForTeam only
        // those in the team or gathering remain.
        return belongsTo(family, pet, *this) && !(second && isAvailableIn(family, pet, *this));
    });
    // The placeholder is put first after the filtering and is never stored among the pets.
    if (family == kPetsWithPlaceholder)
        list.insert(list.begin(), makePlaceholder());
}

void GameUser::getPagePetList(std::vector<PetPtr>& all, std::vector<PetPtr>& owned, int from, int to, int sel, bool)
{
    all.clear();
    owned.clear();
    // Any other selection leaves both lists empty.
    if (sel != 0)
        return;

    std::vector<GameData::S_Data_ChartPet> rows;
    GameData::getInstance()->getChartPetList(rows);
    // The rows come in rising number, so none after the first above the page belongs to it.
    for (const auto& row : rows) {
        // The page includes both ends: from 11 to 20 keeps rows 11 and 20 and stops at 21. When
        // from is not below to, as with 0 and 0, every row is taken.
        if (from < to && row.id > to)
            break;
        if (from < to && row.id < from)
            continue;
        const PetPtr pet = addChartPet(row.id, row.pet_id, 1);
        if (!pet)
            continue;
        all.push_back(pet);
        // Owned means that the kind is recorded in petchart_states, as discoverPet does, not that
        // such a pet is held now.
        if (petchart_states.contains(row.pet_id))
            owned.push_back(pet);
    }
}

// Appends to the list without clearing it. The pets are made for display and not added to the
// collection; raids without level data are skipped.
void GameUser::getmaybeShowPetList(std::vector<PetPtr>& list, int day) const
{
    const GameData& data = *GameData::getInstance();
    for (int raidId : data.getMaybeShowPetList(day))
        if (const auto* raid = data.getMapLevelData(raidId))
            if (PetPtr pet = UserPet::create(raid->ID))
                list.push_back(std::move(pet));
}

void GameUser::getYokeList(std::vector<GameData::S_DataSkill>& list, int kind) const
{
    list.clear();
    const auto* bonds = GameData::getInstance()->getYokeSkill(kind);
    if (!bonds)
        return;
    for (const auto& [id, row] : bonds->skills) {
        // The row is copied into the list, so setting active does not touch the game data.
        GameData::S_DataSkill& skill = list.emplace_back(row);
        skill.active = std::ranges::any_of(fightingSlots(*this), [&](const PetPtr& member) {
            // Slots can be empty, hence the null test. One fighting pet from id_list is enough to
            // make the bond active.
            return member && contains(skill.id_list, member->catalogue->id);
        });
    }
}

bool GameUser::discoverPet(int kind)
{
    // True only the first time a kind is recorded; a state stored earlier is kept.
    return petchart_states.try_emplace(kind, 0).second;
}

void GameUser::takePetSnapshot(const UserPet& pet)
{
    // Copies the values, so later changes to the pet leave the snapshot as it was.
    pet_snapshot = {pet.level, pet.max_hp, pet.atk, pet.def};
}

bool GameUser::getPetEvolvable(int upgrade) const
{
    // Reads flags that must be kept up to date elsewhere; no pet is examined here, and any other
    // upgrade gives false.
    return (upgrade == kEvolution && has_evolvable_pet) || (upgrade == kBreakThrough && has_breakthrough_pet);
}
