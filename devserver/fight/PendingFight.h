#pragma once

#include "devserver/fight/Lineups.h"
#include "devserver/world/Player.h"

#include <functional>

namespace devserver {

/// What settling a fight does. Each kind of fight supplies its own.
struct Stakes {
    /// A win's experience, for the player and for each pet of the team that fought.
    int exp = 0;
    int petExp = 0;
    /// What a win gives besides the setup's loot, such as a first clear's award.
    Award bonus = {};
    /// Runs at the settlement of a win or a loss, after the awards: for progress, ranks and events.
    std::function<void(Player player, const FightOutcome& outcome)> onSettled = {};
};

/// A fight that the client is replaying. The request that settles it is empty, so the world remembers it.
struct PendingFight {
    FightOutcome outcome;
    Award loot;
    /// The inner ids of the own pets.
    std::vector<int> team;
    Stakes stakes;
};

/// Computes the fight into the reply's record and leaves it pending, in place of any fight that was given up.
/// Take the entry fee first, and refuse a line-up that is empty.
FightOutcome startFight(Player player, const FightSetup& setup, Stakes stakes, clientpackage::fightinfo& record);

} // namespace devserver
