// How pets come and go: hatching, release, sale and the team.

#include "core/PetRaising.h"
#include "devserver/features/Feature.h"

#include <algorithm>

namespace devserver {
namespace {

constexpr int kTooFewFruits = 1;
constexpr int kElements = 5;
constexpr int kSites = 6;

/// How likely a kind is to hatch, by egg grade and star count.
constexpr int kStarWeights[][6] = {{50, 35, 13, 2, 0, 0}, {15, 40, 33, 11, 0, 1}, {0, 20, 42, 33, 0, 5}};

constexpr int kTeamGuide = 21;
constexpr int kMemberAddedStep = 8;

/// The more fruits of an element, the likelier its pets: the fullest measure counts eight times the smallest.
int hatchedKind(World& world, const clientpackage::_req_breed_pet& egg)
{
    // Holds one weight for every row of petList, zero for kinds that can't hatch. The drawn index
    // is returned as the kind, so leaving rows out would shift every kind after them.
    std::vector<int> weights;
    for (const auto& kind : tables().petList) {
        const bool hatches = kind.hatch && kind.type >= 1 && kind.type <= kElements;
        // Adding one step after taking off the minimum means that the smallest measure still
        // counts one step, not zero.
        const int share =
            hatches ? egg.materials(kind.type - 1).num() - raising::kFewestFruits + raising::kFruitStep : 0;
        // With equal fruits, a one-star kind weighs 50 in a grade 0 egg and nothing in a grade 2
        // egg. The clamp keeps a star count outside 1 to 6 within the table.
        weights.push_back(share * kStarWeights[egg.breed_level()][std::clamp(kind.star, 1, 6) - 1]);
    }
    return std::discrete_distribution(weights.begin(), weights.end())(world.random());
}

void hatch(Request& request)
{
    const auto& egg = request.message.req_breed_pet();
    // These bounds protect hatchedKind, which uses the grade and the element as indexes without
    // checking them again.
    if (egg.breed_level() < 0 || egg.breed_level() >= std::ssize(kStarWeights) || egg.materials_size() != kElements)
        return request.refuse(kInvalid);
    Cost cost;
    for (int element = 1; element <= kElements; ++element) {
        const auto& fruits = egg.materials(element - 1);
        // The client names the fruits itself, so each place must hold the very fruit that the
        // grade and element call for; element 1 is materials(0).
        if (fruits.id() != raising::hatchingFruit(tables(), egg.breed_level(), element) ||
            fruits.num() < raising::kFewestFruits || fruits.num() > raising::kMostFruits)
            return request.refuse(kInvalid);
        cost.items[fruits.id()] += fruits.num();
    }
    const Player player = request.player();
    // Charged once the whole egg has passed, so a wrong fruit in the last place costs nothing.
    if (player.charge(cost) != Shortage::None)
        return request.refuse(kTooFewFruits);

    const Pet& pet = player.grantPet(hatchedKind(request.world, egg), Tell::BalancesOnly);
    fill(*request.reply.mutable_ret_breed_pet()->mutable_result_pet(), pet);
    player.announce({GameEvent::PetHatched, 1, pet.innerId});
}

void release(Request& request)
{
    const int innerId = request.message.req_exploed_pet().pet_innerid();
    const Player player = request.player();
    // The pet is dereferenced only if canSpare agrees, so this relies on canSpare turning down an
    // id the player doesn't own. Null also covers kinds that yield nothing on release.
    const auto* yield = player->canSpare({innerId}) ? kindOf(*player->pet(innerId)).explode : nullptr;
    if (!yield)
        return request.refuse(kInvalid);
    player->removePet(innerId);
    *request.reply.mutable_ret_exploed_pet()->mutable_award() =
        player.grant({.souls = {{yield->soul_stone, yield->soul_stone_num}}});
}

void sell(Request& request)
{
    const auto& asked = request.message.req_sellpet().sell_innerid();
    const Player player = request.player();
    // All ids are checked together before the first sale, so one bad id leaves every pet in place.
    if (!player->canSpare({asked.begin(), asked.end()}))
        return request.refuse(kInvalid);
    int gold = 0;
    for (const int innerId : asked) {
        const Pet& pet = *player->pet(innerId);
        // Priced before the removal, after which the reference to the pet must not be used.
        gold += raising::salePrice(kindOf(pet), pet.level);
        player->removePet(innerId);
    }
    player.grant({.gold = gold});
    auto& reply = *request.reply.mutable_ret_sellpet();
    reply.set_get_money(gold);
    fill(*reply.mutable_treasure_info(), player);
}

void setTeam(Request& request)
{
    const auto& asked = request.message.req_set_petteam();
    const Player player = request.player();
    // Built apart from the player's team, which stays as it was if a later member is refused.
    std::vector<TeamMember> team;
    for (const auto& member : asked.member()) {
        // No two members may share a pet or a site.
        const bool repeated = std::ranges::any_of(team, [&](const TeamMember& other) {
            return other.innerId == member.innerpetid() || other.pos == member.pos();
        });
        if (repeated || !player->pet(member.innerpetid()) || member.pos() < 0 || member.pos() >= kSites)
            return request.refuse(kInvalid);
        team.push_back({member.innerpetid(), member.pos()});
    }
    // The leader is named by site, not by place in the list, and some member must stand there.
    // That also refuses an empty team.
    const auto leader = std::ranges::find(team, asked.leaderpos(), &TeamMember::pos);
    if (leader == team.end() || std::ssize(team) > kTeamSize)
        return request.refuse(kInvalid);
    // Moves the leader to the front and keeps the others in order: A B C D with leader C becomes C
    // A B D. The event below relies on this when it takes the front member.
    std::rotate(team.begin(), leader, leader + 1);

    // The client reports the team whenever it shows it.
    if (team == player->team)
        return;
    player->team = team;
    // The step is reached only with a second member in the team and the guide already begun.
    if (team.size() > 1 && player->guides.contains(kTeamGuide))
        player->reachGuideStep(kTeamGuide, kMemberAddedStep);
    player.announce({GameEvent::TeamChanged, 1, team.front().innerId});
}

} // namespace

void addPetKeeping(Features& features)
{
    features.on(clientall::MSG_REQ_BREED_PET, hatch);
    features.on(clientall::MSG_REQ_EXPLODE_PET, release);
    features.on(clientall::MSG_REQ_SELLPET, sell);
    features.on(clientall::MSG_REQ_SET_PETTEAM, setTeam);
}

} // namespace devserver
