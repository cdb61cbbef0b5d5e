// Feeding, strengthening, evolution, quality steps and breakthroughs.

#include "core/PetRaising.h"

#include "devserver/account/WireLists.h"
#include "devserver/features/Feature.h"

#include <algorithm>

namespace devserver {
namespace {

constexpr int kTooFewMaterials = 1;
constexpr int kTooLittleGold = 2;
constexpr int kOutOfReach = 3;

// In per cent.
constexpr int kGreatChance = 15;
constexpr int kSuperChance = 5;

constexpr int kStrengtheningGuide = 30;
constexpr int kQualityGuide = 31;

/// Charges the cost, or refuses the request with what is short.
bool paid(Request& request, const Cost& cost)
{
    // The charge both tests and pays. On false the refusal is already set, so callers just return.
    // Any shortage other than gold is reported as too few materials.
    const Shortage shortage = request.player().charge(cost);
    if (shortage != Shortage::None)
        request.refuse(shortage == Shortage::Gold ? kTooLittleGold : kTooFewMaterials);
    return shortage == Shortage::None;
}

/// The client starts the next guide only when its presentation closes; a player who quits before that resumes there.
void passGuide(Player player, int guide)
{
    // A guide the player never began is left alone, and the one after it isn't opened either.
    if (!player->guides.contains(guide))
        return;
    player->reachGuideStep(guide, kGuideFinished);
    // Finishing kStrengtheningGuide (30) thus opens 31, which is kQualityGuide.
    player->reachGuideStep(guide + 1, 0);
}

raising::Grade rollGrade(World& world)
{
    // One roll decides: 1 to 5 is a super success, 6 to 20 a great one, 21 to 100 a plain one.
    const int roll = world.roll(1, 100);
    if (roll <= kSuperChance)
        return raising::kSuperSuccess;
    return roll <= kSuperChance + kGreatChance ? raising::kGreatSuccess : raising::kSuccess;
}

/// A great success gives a second level for nothing.
void feed(Request& request)
{
    const auto& asked = request.message.req_feed_pet();
    const Player player = request.player();
    Pet* pet = player->pet(asked.feed_innerid());
    // The feed type indexes the pet's feed levels below, so it has to be within the array.
    if (!pet || asked.feed_type() < 0 || asked.feed_type() >= std::ssize(pet->feed))
        return request.refuse(kInvalid);
    // A reference into the pet, so raising it below raises the pet itself.
    int& level = pet->feed[asked.feed_type()];
    // The row of the next level sets the price: a pet at feed level 3 pays by row 4. Null means
    // either the top level or a missing row.
    const auto* meal = level < raising::kTopFeedLevel ? tables().getFeedData(level + 1) : nullptr;
    if (!meal)
        return request.refuse(kOutOfReach);
    if (!paid(request, {.items = {{meal->fruit(asked.feed_type()), meal->s1_number}}}))
        return;

    // The bonus level must still fit under the top. One level below it, the first test fails, no
    // roll is made and the result is a plain success.
    const bool great = level + 2 <= raising::kTopFeedLevel && request.world.roll(1, 100) <= kGreatChance;
    level += great ? 2 : 1;
    auto& reply = *request.reply.mutable_ret_feed_pet();
    reply.set_level_innerid(pet->innerId);
    reply.set_feed_result(great ? raising::kGreatSuccess : raising::kSuccess);
    fill(*reply.mutable_result_pet(), *pet);
    player.announce({GameEvent::PetFed, 1, pet->innerId});
}

void strengthen(Request& request)
{
    const auto& asked = request.message.req_reinforce_pet();
    const Player player = request.player();
    const std::vector<int> materials(asked.cost_innerid().begin(), asked.cost_innerid().end());
    Pet* pet = player->pet(asked.level_innerid());
    // The pet being strengthened can't be one of its own materials, since the materials are used
    // up.
    if (!pet || !player->canSpare(materials) || std::ssize(materials) > raising::kMostMaterials ||
        std::ranges::count(materials, pet->innerId) > 0)
        return request.refuse(kInvalid);
    // The level cap belongs to the pet's quality, so a pet at its cap is refused until
    // raiseQuality moves it to a higher one.
    const auto* quality = tables().qualityleveldata(pet->quality);
    if (!quality || pet->level >= quality->lv_max)
        return request.refuse(kOutOfReach);
    // The price follows from the level before strengthening and the number of materials, so it is
    // taken before either changes.
    if (!paid(request, {.gold = raising::strengtheningPrice(pet->level, asked.cost_innerid_size())}))
        return;

    int exp = 0;
    for (const int innerId : materials) {
        const Pet& material = *player->pet(innerId);
        exp += raising::materialExp(tables(), kindOf(*pet), kindOf(material), material.level);
        player->removePet(innerId);
    }
    // One roll grades the sum of the experience, not each material by itself.
    const raising::Grade grade = rollGrade(request.world);
    addPetExp(*pet, raising::gradedExp(exp, grade), player->level);

    auto& reply = *request.reply.mutable_ret_reinforce_pet();
    reply.set_level_innerid(pet->innerId);
    reply.set_feed_result(grade);
    fill(*reply.mutable_result(), *pet);
    passGuide(player, kStrengtheningGuide);
    player.announce({GameEvent::PetStrengthened, 1, pet->innerId});
}

/// The three upgrades answer alike.
void reportUpgrade(auto& reply, Player player, const Pet& pet, GameEvent::Kind event)
{
    // All three replies carry the id under this name, which lets one template serve them.
    reply.set_evolve_innerid(pet.innerId);
    fill(*reply.mutable_result(), pet);
    player.announce({event, 1, pet.innerId});
}

void evolve(Request& request)
{
    const Player player = request.player();
    Pet* pet = player->pet(request.message.req_evolve_pet().evolve_innerid());
    if (!pet)
        return request.refuse(kInvalid);
    const auto& kind = kindOf(*pet);
    // An up_pet of 0 or less means that the kind has no further form.
    if (kind.up_pet <= 0 || pet->breakthrough < raising::breakthroughToEvolve(kind))
        return request.refuse(kOutOfReach);
    if (!paid(request, {.gold = kind.evolution, .items = kind.up_item, .souls = kind.soul_stone}))
        return;

    // Evolution changes the kind in place: the pet keeps its inner id, so a team that names it
    // still finds it. This follows the charge, whose price belongs to the old kind.
    pet->kind = kind.up_pet;
    player->handbook.insert(pet->kind);
    reportUpgrade(*request.reply.mutable_ret_evolve_pet(), player, *pet, GameEvent::PetEvolved);
}

void raiseQuality(Request& request)
{
    const Player player = request.player();
    Pet* pet = player->pet(request.message.req_upquality_pet().evolve_innerid());
    if (!pet)
        return request.refuse(kInvalid);
    const auto& steps = kindOf(*pet).evolution_rows;
    const auto step = steps.find(pet->quality);
    // Both are needed: a step leading away from the present quality, and a table row for the
    // quality it leads to.
    if (step == steps.end() || !tables().qualityleveldata(pet->quality + 1))
        return request.refuse(kOutOfReach);
    if (!paid(request, {.gold = step->second->price, .items = step->second->up_item}))
        return;

    ++pet->quality;
    auto& reply = *request.reply.mutable_ret_upquality_pet();
    // Counted after the payment, so the reply tells how many of each item are left, not how many
    // were spent.
    for (const auto& [item, count] : step->second->up_item)
        fillStack(*reply.add_cost_item()->mutable_item_info(), item, countOf(player->items, item));
    passGuide(player, kQualityGuide);
    reportUpgrade(reply, player, *pet, GameEvent::QualityRaised);
}

void breakThrough(Request& request)
{
    const Player player = request.player();
    Pet* pet = player->pet(request.message.req_breakthrough_pet().evolve_innerid());
    if (!pet)
        return request.refuse(kInvalid);
    const auto& souls = kindOf(*pet).newup_soul;
    // The row of the present level sets the price, while the next row only has to exist: going
    // from 2 to 3 pays by row 2 and needs row 3.
    const auto* step = tables().breakthrough_level_Data(pet->breakthrough);
    if (souls.empty() || !step || !tables().breakthrough_level_Data(pet->breakthrough + 1))
        return request.refuse(kOutOfReach);
    Cost cost{.gold = step->price};
    // Every soul the kind lists is charged in the same number, the one in the step's row.
    for (const int soul : souls)
        cost.souls[soul] = step->num;
    if (!paid(request, cost))
        return;

    ++pet->breakthrough;
    reportUpgrade(*request.reply.mutable_ret_breakthrough_pet(), player, *pet, GameEvent::BrokeThrough);
}

} // namespace

void addPetRaising(Features& features)
{
    features.on(clientall::MSG_REQ_FEED_PET, feed);
    features.on(clientall::MSG_REQ_REINFOECE_PET, strengthen);
    features.on(clientall::MSG_REQ_EVOLVE_PET, evolve);
    features.on(clientall::MSG_REQ_UPQUALITY_PET, raiseQuality);
    features.on(clientall::MSG_REQ_BREAKTHROUGH_PET, breakThrough);
}

} // namespace devserver
