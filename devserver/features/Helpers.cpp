/*
 * Offers a random choice of helpers for a fight, friends first. With five friends, four others and
 * five places asked for, the reply holds three friends and two others.
 */
#include "devserver/features/Feature.h"
#include "devserver/fight/Outing.h"

#include <algorithm>

namespace devserver {
namespace {

constexpr int kMostFriendsOffered = 3;

void offerHelpers(Request& request)
{
    const Player player = request.player();
    std::vector<Player> helpers = helpersOf(player);
    const auto isFriend = [&](Player other) { return player->social.friends.contains(other->id); };
    std::ranges::shuffle(helpers, request.world.random());
    // The partition must follow the shuffle, which would mix the groups again. Being stable, it
    // keeps the random order within each group.
    std::ranges::stable_partition(helpers, isFriend);

    auto& offer = *request.reply.mutable_ret_fightassist_list();
    for (const Player helper : helpers) {
        // The client's number caps the list; zero or less leaves it empty.
        if (offer.list_info_size() >= request.message.req_fightassist_list().list_num())
            return;
        // Friends lead the list, so its size equals the number of friends added until the first
        // stranger. Further friends are skipped, not offered later, even if places stay empty.
        if (!isFriend(helper) || offer.list_info_size() < kMostFriendsOffered)
            fill(*offer.add_list_info(), helper);
    }
}

} // namespace

void addHelpers(Features& features)
{
    features.on(clientall::MSG_REQ_FIGHTASSIST_LIST, offerHelpers);
}

} // namespace devserver
