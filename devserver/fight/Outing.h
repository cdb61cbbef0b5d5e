#pragma once

#include "devserver/Request.h"
#include "devserver/fight/PendingFight.h"

namespace devserver {

// Refusals of fights and sweeps. The client reacts to the last one only.
constexpr int kNotOpen = 1;
constexpr int kNoTriesLeft = 3;
constexpr int kTooLittleStamina = 6;

/// A fight against wild pets that costs stamina and may bring a helper along.
struct Outing {
    GameTables::E_Data_FightType type = GameTables::FightStory;
    Encounter encounter = {};
    int stamina = 0;
    /// Below 1 for none.
    int helperId = 0;
    /// The experience is the encounter's.
    Stakes stakes = {};
};

/// Whoever may help the player: all friends, and then the few strangers who are nearest in level.
std::vector<Player> helpersOf(Player player);

/// Checks the team and the helper and charges the stamina; refuses the request and gives nothing when one fails.
std::optional<FightSetup> prepare(Request& request, const Outing& outing);

/// Starts the fight into the `fightinfos` of the request's own reply field, or refuses and answers false.
bool setOut(Request& request, Outing outing, auto& reply)
{
    const std::optional<FightSetup> setup = prepare(request, outing);
    if (!setup)
        return false;
    outing.stakes.exp = outing.encounter.exp;
    outing.stakes.petExp = outing.encounter.petExp;
    startFight(request.player(), *setup, std::move(outing.stakes), *reply.mutable_fightinfos());
    return true;
}

} // namespace devserver
