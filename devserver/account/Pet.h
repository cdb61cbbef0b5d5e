#pragma once

#include "core/tables/PetTables.h"
#include "devserver/account/Saved.h"
#include "pb/Forward.h"

#include <functional>
#include <random>
#include <vector>

namespace devserver {

/// An owned pet. Its stats are never stored: they follow from these values and the tables.
struct Pet {
    int innerId = 0;
    /// Its row in the pet catalogue.
    int kind = 0;
    int level = 1;
    /// Inside the current level.
    int exp = 0;
    int quality = 1;
    int breakthrough = 1;
    /// Feeding levels of attack, defence, hit points, crit and dodge.
    std::vector<int> feed = std::vector<int>(5);
    SAVED_FIELDS(innerId, kind, level, exp, quality, breakthrough, feed)
};

/// With the feeding bonuses included.
struct PetStats {
    int hp = 0;
    int attack = 0;
    int defence = 0;
    /// In hundredths of a per cent.
    int crit = 0;
    int dodge = 0;
};

/// An empty row for a kind that the catalogue has lost since the pet was saved.
const PetTables::S_DataPet& kindOf(const Pet& pet);

PetStats statsOf(const Pet& pet);

/// The lower of the limits that the pet's quality and its owner's level set.
int levelCapOf(const Pet& pet, int playerLevel);

/// Raises the pet's level as far as the experience and the cap allow. At the cap the bar stops just short of full.
void addPetExp(Pet& pet, int exp, int playerLevel);

/// A pet of that level, wild or another player's, with the lowest quality that leaves it room to grow.
Pet grownPet(int kind, int level);

/// A kind of that many stars, drawn among those that `preferred` accepts, or among all of them when it accepts none;
/// 0 when no kind has that many stars.
int randomKind(std::mt19937& random, int stars, const std::function<bool(const PetTables::S_DataPet&)>& preferred);

void fill(clientpackage::single_self_pet_detail& out, const Pet& pet);
void fill(clientpackage::single_pet_info& out, const Pet& pet);

} // namespace devserver
