/*
 * Simulates the fight at once and keeps its outcome, loot, team and stakes under the player's id,
 * in place of any earlier pending fight.
 */
#include "devserver/fight/PendingFight.h"

#include "devserver/world/World.h"

namespace devserver {

FightOutcome startFight(Player player, const FightSetup& setup, Stakes stakes, clientpackage::fightinfo& record)
{
    PendingFight fight{simulate(setup, record), setup.loot, {}, std::move(stakes)};
    // A helper's pet goes in as 0, the id that lineupOf gave it.
    for (const Fighter& fighter : setup.own)
        fight.team.push_back(fighter.innerId);
    player.world().pendingFightOf(player->id) = std::make_shared<const PendingFight>(fight);
    return fight.outcome;
}

} // namespace devserver
