/*
 * Works out what feeding materials would do to a pet: the experience they add up to, the level and
 * bar it leads to, and which cap stops it.
 */
#include "scenes/pets/BoostPreview.h"

#include "core/PetRaising.h"
#include "core/tables/Truncate.h"
#include "model/records/UserPet.h"

namespace {

int percentOf(long long part, int whole)
{
    return whole > 0 ? static_cast<int>(part * 100 / whole) : 0;
}

} // namespace

int materialsExp(const UserPet& pet, const std::vector<PetPtr>& materials)
{
    double sum = 0;
    for (const PetPtr& material : materials)
        sum += raising::materialExp(*GameData::getInstance(), *pet.catalogue, *material->catalogue, material->level);
    return truncateToInt(sum);
}

LevelWalk::LevelWalk(const UserPet& pet, int gain) : level(pet.level), exp(1LL * pet.exp + gain), need(pet.getMaxExp())
{
    while (need > 0 && exp >= need) {
        exp -= need;
        need = pet.getMaxExp(++level);
    }
    const int percent = percentOf(exp, need);
    barPercent = level > pet.level && exp == 0 ? 100 : percent;
    // Level 3 at 50 of 200 with a gain of 250, where level 4 needs 400, ends at 100 of 400: 100 +
    // 25 - 25 = 100.
    percentGained = 100 * (level - pet.level) + percent - percentOf(pet.exp, pet.getMaxExp());
}

LevelLimit limitAt(int level, int qualityCap, int playerCap)
{
    // With equal caps, a pet that has reached them is held by Quality.
    if (level < std::min(qualityCap, playerCap))
        return LevelLimit::None;
    return playerCap < qualityCap ? LevelLimit::Player : LevelLimit::Quality;
}
