/*
 * Lists who may help a player and turns an outing into a fight setup once it is checked and paid
 * for. prepare looks the helper up in a fresh list from helpersOf, so an id that is not in it at
 * that moment is refused.
 */
#include "devserver/fight/Outing.h"

#include <algorithm>

namespace devserver {
namespace {

constexpr std::size_t kStrangers = 8;

} // namespace

std::vector<Player> helpersOf(Player player)
{
    std::vector<Player> friends;
    std::vector<Player> strangers;
    // Players without a leader are left out, as they have no pet to lend.
    for (const Player other : player.world().players())
        if (other->id != player->id && other->leader())
            (player->social.friends.contains(other->id) ? friends : strangers).push_back(other);

    // Strangers equally far in level keep their order, so the cut after eight falls the same way
    // while the players stay the same.
    std::ranges::stable_sort(strangers, {}, [&](Player other) { return std::abs(other->level - player->level); });
    std::copy_n(strangers.begin(), std::min(strangers.size(), kStrangers), std::back_inserter(friends));
    return friends;
}

std::optional<FightSetup> prepare(Request& request, const Outing& outing)
{
    const Player player = request.player();
    const Account* helper = nullptr;
    for (const Player other : helpersOf(player))
        if (other->id == outing.helperId)
            helper = &other.account();

    // The charge comes last, so a missing team or helper costs no stamina.
    if (!player->leader() || (outing.helperId > 0 && !helper))
        request.refuse(kInvalid);
    else if (player.charge({.stamina = outing.stamina}) != Shortage::None)
        request.refuse(kTooLittleStamina);
    if (request.result() != 0)
        return std::nullopt;
    return encounterFight(outing.type, lineupOf(player.account(), helper), outing.encounter, request.world.random()());
}

} // namespace devserver
