#pragma once

#include "devserver/account/Award.h"
#include "devserver/fight/Fighter.h"
#include "pb/Forward.h"

#include <array>
#include <cstdint>

namespace devserver {

/// The six balls of a round, each an element from 1 to 5.
using Roll = std::array<int, 6>;

struct FightSetup {
    GameTables::E_Data_FightType type = GameTables::FightStory;
    Lineup own = {};
    /// Between players there is one wave.
    std::vector<Lineup> waves = {};
    /// 1 to 6, as the tables number them.
    int background = 1;
    /// What a win gives. Enemies drop as much of it as the client can show.
    Award loot = {};
    /// The rolls of the first rounds, for a fight that is staged.
    std::vector<Roll> openingRolls = {};
    std::uint32_t seed = 0;

    bool betweenPlayers() const { return type == GameTables::FightArena || type == GameTables::FightFriendDuel; }
};

/// What the client will conclude from its replay.
struct FightOutcome {
    bool won = false;
    bool timedOut = false;
    int rounds = 0;
    /// 1 to 3 for a win, 0 otherwise.
    int stars = 0;
    /// In the order of the line-ups; the enemies wave after wave.
    std::vector<int> ownHp = {};
    std::vector<int> enemyHp = {};
};

/// Plays the fight and replaces the record. The same setup always gives the same fight.
/// A setup with an empty side or wave is lost with no step played; refuse the request instead of sending that.
FightOutcome simulate(const FightSetup& setup, clientpackage::fightinfo& record);

} // namespace devserver
