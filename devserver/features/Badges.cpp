// Wearing badges and raising their levels.

#include "devserver/account/WireLists.h"
#include "devserver/features/Feature.h"

#include <algorithm>
#include <set>

namespace devserver {
namespace {

constexpr int kGoldShort = 3;
constexpr int kMaterialsShort = 4;

// Counts the slot levels that the player has reached. Were they 10, 20 and 30, a player of level
// 25 would have two open slots, at positions 0 and 1.
int openSlots(int level)
{
    return static_cast<int>(std::ranges::count_if(kBadgeSlotLevels, [level](int opens) { return level >= opens; }));
}

// The request describes the whole set, not a change to it: a slot that it leaves out ends up
// empty. The set is built in a local map first, so a refusal at any slot leaves the worn badges as
// they were.
void wear(Request& request)
{
    const auto& asked = request.message.req_change_badge().badgeequipment_info();
    const Player player = request.player();
    std::map<int, int> worn;
    std::set<int> badges;
    for (const auto& slot : asked.badges()) {
        const int id = slot.badge_id().id();
        // Each insert reports false on a duplicate, which refuses a badge placed in two slots and
        // two badges placed in one slot.
        if (slot.pos() < 0 || slot.pos() >= openSlots(player->level) || !player->badges.contains(id) ||
            !badges.insert(id).second || !worn.emplace(slot.pos(), id).second)
            return request.refuse(kInvalid);
    }
    player->wornBadges = worn;
    fill(*request.reply.mutable_ret_change_badge()->mutable_badgeequipment_info(), player);
}

void upgrade(Request& request)
{
    const int id = request.message.req_up_badge().evolve_bid();
    const Player player = request.player();
    const auto owned = player->badges.find(id);
    const auto* badge = owned == player->badges.end() ? nullptr : tables().getBadgeData(id, owned->second);
    const int gold = badge ? tables().getBadgeUpGold(owned->second) : 0;
    // Without a badge or its table row the gold is 0, so the first test refuses before the
    // iterator is used, and the row is known to exist below. The second test refuses a badge
    // already at its top level.
    if (gold <= 0 || !tables().getBadgeData(id, owned->second + 1))
        return request.refuse(kInvalid);
    // Amounts are added, so a material listed twice, say 2 and 3, costs 5.
    Cost cost{.gold = gold};
    for (const auto& material : badge->skill_info.expend) {
        if (material.num <= 0)
            continue;
        if (material.type == TableKinds::AwardItem)
            cost.items[material.id] += material.num;
        else if (material.type == TableKinds::AwardSoul)
            cost.souls[material.id] += material.num;
    }
    switch (player.charge(cost)) {
    case Shortage::None: break;
    case Shortage::Gold: return request.refuse(kGoldShort);
    default: return request.refuse(kMaterialsShort);
    }
    // Raised after the charge has succeeded; the reply below then carries the new level.
    ++owned->second;
    auto& reply = *request.reply.mutable_ret_up_badge();
    fill(*reply.mutable_treasure_info(), player);
    fillBadge(*reply.mutable_badgepack_info()->add_badge_info(), id, owned->second);
}

} // namespace

void addBadges(Features& features)
{
    features.on(clientall::MSG_REQ_CHANGE_BADGE, wear);
    features.on(clientall::MSG_REQ_UP_BADGE, upgrade);
}

} // namespace devserver
