#pragma once

#include "devserver/fight/Fight.h"

#include <set>
#include <string>

/// What a replay came across.
struct ReplayLog {
    /// Step kinds, skill types, states and the like, such as "state 34".
    std::set<std::string> seen;
    /// The first round in which an own pet's charge was full after the roll; 0 for none.
    int firstChargedRound = 0;
    int enemyTurns = 0;
};

/// Follows a record the way the client does. Fails the test when the client could not play it to its end, or would end
/// with other hit points or another result than the outcome's.
void expectReplayable(const clientpackage::fightinfo& record, const devserver::FightOutcome& outcome, ReplayLog& log);
