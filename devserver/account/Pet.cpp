/*
 * Derives what a pet is worth from its few saved values and the packaged tables, and makes, grows
 * and describes pets. Stats are worked out again at each call, so a change of level, quality or
 * feeding needs no further update. The detailed message carries these stats, while the short one
 * holds only kind, level, star, quality and breakthrough.
 */
#include "devserver/account/Pet.h"

#include "core/PetFormulas.h"
#include "devserver/Rules.h"
#include "pb/client.pb.h"

#include <algorithm>

namespace devserver {
namespace {

constexpr int kHundredths = 100;
/// A player who keeps up raises a pet's quality before it reaches its cap, so the pets that fights and presets grow
/// keep this many levels of room below theirs.
constexpr int kGrownPetRoom = 3;

FeedLevels feedLevelsOf(const Pet& pet)
{
    // Starts at zero, so a saved list that is too short counts as unfed for the rest, and surplus
    // entries are ignored.
    FeedLevels levels{};
    std::copy_n(pet.feed.begin(), std::min(pet.feed.size(), levels.size()), levels.begin());
    return levels;
}

} // namespace

const PetTables::S_DataPet& kindOf(const Pet& pet)
{
    static const PetTables::S_DataPet kUnknown;
    const auto* kind = tables().getPetData(pet.kind);
    return kind ? *kind : kUnknown;
}

PetStats statsOf(const Pet& pet)
{
    const auto* kind = tables().getPetData(pet.kind);
    if (!kind)
        return {};
    // The feeding bonus is computed from the exact stats, not from the whole numbers in `base`, to
    // which it is then added.
    const ExactPetStats exact = exactPetStats(tables(), {pet.kind, pet.level, pet.quality, pet.breakthrough});
    const auto base = wholeStats(exact);
    const FeedBonus fed = feedBonus(tables(), exact, feedLevelsOf(pet));
    return {.hp = base.hp + fed.hp,
            .attack = base.at + fed.at,
            .defence = base.df + fed.df,
            .crit = (kind->cri + fed.cri) * kHundredths,
            .dodge = (kind->eva + fed.eva) * kHundredths};
}

int levelCapOf(const Pet& pet, int playerLevel)
{
    const auto* quality = tables().qualityleveldata(pet.quality);
    // A quality without a row caps the pet at 1, and the outer max keeps the cap from falling
    // below 1 whatever the tables give.
    return std::max(1, std::min(quality ? quality->lv_max : 1, tables().getPlayerlimitPetLv(playerLevel)));
}

void addPetExp(Pet& pet, int exp, int playerLevel)
{
    const int cap = levelCapOf(pet, playerLevel);
    // A negative amount counts as 0, so this never takes experience away.
    pet.exp += std::clamp(exp, 0, kLargestAmount);
    int need = tables().getUpExpData(pet.level);
    // Say level 4 needs 100, level 5 needs 150 and the cap is 5. A pet of level 4 with 260 reaches
    // level 5 with 160 left, and the last line cuts that to 149. A need of 0 ends the loop and
    // leaves the bar at 0.
    while (need > 0 && pet.exp >= need && pet.level < cap) {
        pet.exp -= need;
        need = tables().getUpExpData(++pet.level);
    }
    pet.exp = std::min(pet.exp, std::max(need - 1, 0));
}

Pet grownPet(int kind, int level)
{
    Pet pet{.kind = kind, .level = level};
    // Level 18 takes the first quality whose lv_max is at least 21. If no row reaches that far,
    // the last one visited stays.
    for (const auto& [quality, row] : tables().qualityLevelMap) {
        pet.quality = quality;
        if (row.lv_max >= level + kGrownPetRoom)
            break;
    }
    return pet;
}

void fill(clientpackage::single_self_pet_detail& out, const Pet& pet)
{
    const PetStats stats = statsOf(pet);
    out.set_innerid(pet.innerId);
    auto& detail = *out.mutable_pet_info();
    detail.set_petid(pet.kind);
    detail.set_level(pet.level);
    detail.set_exp(pet.exp);
    detail.set_chara(0); // required, but the client never reads it
    detail.set_att(stats.attack);
    detail.set_hp(stats.hp);
    detail.set_def(stats.defence);
    detail.set_crit(stats.crit);
    detail.set_dodge(stats.dodge);
    const FeedLevels feed = feedLevelsOf(pet);
    detail.mutable_feed()->Assign(feed.begin(), feed.end());
    detail.set_quality(pet.quality);
    detail.set_breakthrough(pet.breakthrough);
}

void fill(clientpackage::single_pet_info& out, const Pet& pet)
{
    const auto* kind = tables().getPetData(pet.kind);
    out.set_petid(pet.kind);
    out.set_level(pet.level);
    out.set_star(kind ? kind->star : 1);
    out.set_quality(pet.quality);
    out.set_breakthrough(pet.breakthrough);
}

int randomKind(std::mt19937& random, int stars, const std::function<bool(const PetTables::S_DataPet&)>& preferred)
{
    std::vector<int> kinds;
    // The second pass runs only when the first found nothing, so no kind is listed twice. The
    // check for an empty list also keeps size() - 1 from wrapping around.
    for (const bool choosy : {true, false}) {
        for (const auto& kind : tables().petList)
            if (kind.star == stars && (!choosy || preferred(kind)))
                kinds.push_back(kind.id);
        if (!kinds.empty())
            return kinds[std::uniform_int_distribution<std::size_t>(0, kinds.size() - 1)(random)];
    }
    return 0;
}

} // namespace devserver
