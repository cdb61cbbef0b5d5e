// The normal and the elite campaign: fights, first clears, sweeps and extra tries.

#include "devserver/features/Feature.h"
#include "devserver/features/Purchase.h"
#include "devserver/fight/Outing.h"

#include <algorithm>

namespace devserver {
namespace {

using Level = GameTables::S_Data_Level;

constexpr int kTooFewTickets = 2;
constexpr int kMostSweeps = 10;
constexpr int kSweepLevel = 15;
constexpr int kSweepVip = 1;
constexpr int kManySweepsVip = 2;

// Both campaigns share one range of ids, split at this constant: ids above it are elite, the rest
// normal.
bool isElite(int levelId)
{
    return levelId > GameTables::kNoEliteProgress;
}

/// Null for an id that no level has.
const Level* storyLevel(int id)
{
    // The row counts only if it carries the very id asked for; callers rely on null for everything
    // else.
    const Level* level = tables().getLevelData(id, false, isElite(id));
    return level && level->ID == id ? level : nullptr;
}

// Progress is the highest level id won, so every lower id of that campaign counts as cleared: with
// `lastNormal` at 12, level 12 is cleared and 13 is not.
bool isCleared(Player player, int levelId)
{
    return levelId <= (isElite(levelId) ? player->stages.lastElite : player->stages.lastNormal);
}

bool isOpen(Player player, const Level& level)
{
    const bool elite = isElite(level.ID);
    // Before the first elite win `lastElite` may lie below the elite range, so it is raised to the
    // range's base before the lookup of the current level.
    const int progress =
        elite ? std::max(player->stages.lastElite, GameTables::kNoEliteProgress) : player->stages.lastNormal;
    const auto* chapter = tables().getStageData(level.world, false, elite);
    // The chapter's level requirement holds for replays as well as for the next uncleared level.
    return chapter && player->level >= chapter->LV_LIMIT &&
           (isCleared(player, level.ID) || level.ID == tables().getCurLevelID(elite, progress));
}

/// The wins that a day allows; 0 for no limit.
int limitOf(int levelId)
{
    const auto* row = tables().getNormallvData(levelId);
    return row ? std::max(row->Limit_num, 0) : 0;
}

bool hasTries(Player player, int levelId, int count)
{
    // An unlimited level passes before `operator[]` runs, so it gets no entry in the day's tries.
    return limitOf(levelId) == 0 || player->today.levels[levelId].left(limitOf(levelId)) >= count;
}

// Uses up tries just for limited levels, but announces each win, so listeners hear of unlimited
// levels too.
void countWins(Player player, int levelId, int count)
{
    if (limitOf(levelId) > 0)
        player->today.levels[levelId].used += count;
    player.announce({isElite(levelId) ? GameEvent::EliteStageWon : GameEvent::StageWon, count, levelId});
}

Award firstClearAward(const Level& level)
{
    Award award;
    for (const auto& entry : level.award)
        award.add(entry.type, entry.id, entry.num);
    return award;
}

void openChest(Player player, const Level& level)
{
    clientall push;
    push.mutable_push_complete_raid()->set_raidid(level.ID);
    *push.mutable_push_complete_raid()->mutable_award() = player.grant(firstClearAward(level));
    player.push(push);
}

/// The award of a chapter's last level is its chest, which has a dialog of its own; any other joins the loot.
Stakes stakesOf(Player player, const Level& level)
{
    // Decided when the fight starts. By the time the callback opens the chest, progress has moved
    // on and the level would no longer look like a first clear.
    const bool first = !isCleared(player, level.ID);
    const bool chest = first && tables().isLastLevel(level.ID, isElite(level.ID));
    // The callback outlives this call and refers to the table's row, which must therefore stay in
    // place until the fight is settled.
    const auto onSettled = [&level, chest](Player fighter, const FightOutcome& outcome) {
        if (!outcome.won)
            return;
        int& progress = isElite(level.ID) ? fighter->stages.lastElite : fighter->stages.lastNormal;
        // A replay must not lower progress: with 12 reached, winning level 5 again leaves 12.
        progress = std::max(progress, level.ID);
        countWins(fighter, level.ID, 1);
        if (chest)
            openChest(fighter, level);
    };
    return {.bonus = first && !chest ? firstClearAward(level) : Award{}, .onSettled = onSettled};
}

void fight(Request& request)
{
    const Player player = request.player();
    const auto& asked = request.message.req_raid_fight();
    const Level* level = storyLevel(asked.raid_id());
    const auto encounter = storyEncounter(asked.raid_id());
    if (!level || !encounter || !isOpen(player, *level))
        return request.refuse(kNotOpen);
    // This merely checks for a try; it is counted in the callback after a win, so a lost fight
    // costs none.
    if (!hasTries(player, level->ID, 1))
        return request.refuse(kNoTriesLeft);
    setOut(request,
           {GameTables::FightStory, *encounter, level->Nedd_point, asked.assist_playerid(), stakesOf(player, *level)},
           *request.reply.mutable_ret_raid_fight());
}

// One sweep needs level 15 or VIP 1; 2 to 10 need VIP 2 whatever the level. Zero and negative
// counts fall through to the last line and fail there.
bool maySweep(Player player, int count)
{
    if (count == 1)
        return player->level >= kSweepLevel || player->vip >= kSweepVip;
    return count > 1 && count <= kMostSweeps && player->vip >= kManySweepsVip;
}

void sweepOnce(Player player, const Encounter& encounter, clientpackage::farm_result& run)
{
    // Each run rolls its own loot, so ten sweeps are ten separate draws.
    Award loot = rollLoot(encounter, player.world().random()());
    loot.exp = encounter.exp;
    player.grant(loot);

    // A scratch message that turns the loot into the client's form, from which the lists are
    // copied into the run's result.
    clientpackage::award_ungiven shown;
    fill(shown, loot);
    run.set_team_exp(loot.exp);
    run.set_gold(loot.gold);
    run.set_pet_exp(encounter.petExp);
    *run.mutable_chips() = shown.chips();
    *run.mutable_items() = shown.items();
    *run.mutable_pets() = shown.pets();
    for (const TeamMember& member : player->team) {
        if (Pet* pet = player->pet(member.innerId)) {
            addPetExp(*pet, encounter.petExp, player->level);
            fill(*run.add_self_pets(), *pet);
        }
    }
}

void sweep(Request& request)
{
    const Player player = request.player();
    const auto& asked = request.message.req_farmraid();
    const int count = asked.farmtimes();
    const Level* level = storyLevel(asked.raidid());
    const auto encounter = storyEncounter(asked.raidid());
    // `maySweep` also bounds the count to 1 to 10, which the cost and the loop below depend on.
    if (!level || !encounter || !isCleared(player, level->ID) || !maySweep(player, count))
        return request.refuse(kNotOpen);
    if (!hasTries(player, level->ID, count))
        return request.refuse(kNoTriesLeft);

    Cost cost{.stamina = level->Nedd_point * count};
    // With diamonds allowed, tickets go first: 3 tickets for 5 sweeps cost those 3 and the diamond
    // price of 2 more. Without them all 5 tickets are asked for, and the charge fails.
    const int tickets = asked.usediamond() ? std::min(countOf(player->items, kSweepTicket), count) : count;
    if (tickets > 0)
        cost.items[kSweepTicket] = tickets;
    if (tickets < count)
        cost.diamonds = tables().getbuyCouponData(count - tickets);
    // Stamina, tickets and diamonds go in a single charge, ahead of any loot.
    if (const Shortage shortage = player.charge(cost); shortage != Shortage::None)
        return request.refuse(shortage == Shortage::Stamina ? kTooLittleStamina : kTooFewTickets);

    for (int run = 0; run < count; ++run)
        sweepOnce(player, *encounter, *request.reply.mutable_ret_farmraid()->add_results());
    countWins(player, level->ID, count);
}

/// A purchase gives back all of the day's tries.
void buyTries(Request& request)
{
    const Player player = request.player();
    const int levelId = request.message.req_buy_specialraid_times().raid_id();
    // Tries are sold once none are left. A level without a limit always has some, so it is refused
    // here too, and so is an id without a row.
    if (hasTries(player, levelId, 1))
        return request.refuse(kInvalid);
    Tries& tries = player->today.levels[levelId];
    const auto* vip = tables().getVIPFunction(player->vip);
    // The price follows from the purchases made so far; the call then raises that same counter
    // through the reference. Without a VIP row the allowance is 0 and the purchase is refused.
    if (!payForPurchase(request, tables().getBuyLevelPrice(tries.purchases), tries.purchases,
                        vip ? vip->Buy_normal_Dungeone_Num : 0))
        return;
    // `used` keeps growing through the day, so `bought` is set level with it instead of resetting
    // it.
    tries.bought = tries.used;
    auto& reply = *request.reply.mutable_ret_buy_specialraid_times();
    reply.set_raid_id(levelId);
    reply.set_fight_times(0);
}

} // namespace

void addStory(Features& features)
{
    features.on(clientall::MSG_REQ_RAID_FIGHT, fight);
    features.on(clientall::MSG_REQ_FARMRAID, sweep);
    features.on(clientall::MSG_REQ_BUY_SPECIALRAID_TIMES, buyTries);
}

} // namespace devserver
