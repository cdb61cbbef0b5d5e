/*
 * Pays out a fight that has already been decided: it takes the player's pending fight out of the
 * world, grants experience, loot and bonus for a win, and then hands the outcome to the fight's
 * own callback, if there is one.
 */
#include "devserver/features/Feature.h"
#include "devserver/fight/PendingFight.h"

namespace devserver {
namespace {

void reward(Player player, const PendingFight& fight, clientpackage::fight_settle& result)
{
    Award award{.exp = fight.stakes.exp};
    award.add(fight.loot).add(fight.stakes.bonus);
    result.set_player_exp(award.exp);
    result.set_pet_exp(fight.stakes.petExp);
    *result.mutable_award() = player.grant(award, Tell::AllButExperience);

    for (const int innerId : fight.team) {
        if (Pet* pet = player->pet(innerId)) {
            addPetExp(*pet, fight.stakes.petExp, player->level);
            fill(*result.add_pets(), *pet);
        }
    }
}

void settle(Request& request)
{
    const Player player = request.player();
    // Taking the fight out leaves null behind, so a repeated request is refused instead of paying
    // twice.
    const auto fight = std::exchange(request.world.pendingFightOf(player->id), nullptr);
    if (!fight)
        return request.refuse(kInvalid);

    clientpackage::fight_settle& result = *request.reply.mutable_ret_fight_settle()->mutable_result();
    if (fight->outcome.won)
        reward(player, *fight, result);
    // Runs after a loss too, so the callback has to check `won` itself.
    if (fight->stakes.onSettled)
        fight->stakes.onSettled(player, fight->outcome);
}

} // namespace

void addSettlement(Features& features)
{
    features.on(clientall::MSG_REQ_FIGHT_SETTLE, settle);
}

} // namespace devserver
