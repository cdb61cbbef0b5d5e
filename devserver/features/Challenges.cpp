// Daily raids, rifts and the tower. Each uses up a try at the moment at which the client counts it: a daily raid when
// it is won, a rift when it is settled, the tower when it starts.

#include "devserver/features/Feature.h"
#include "devserver/features/Purchase.h"
#include "devserver/fight/Outing.h"

#include <algorithm>

namespace devserver {
namespace {

// A tower difficulty opens at this many levels times its Layer_2: a value of 2 asks for level 40.
constexpr int kLevelsPerTowerDifficulty = 20;

// Counts from 0 for Sunday to 6 for Saturday, in the local time of the world's clock. The rift
// table's day list is indexed with it.
int weekday(const World& world)
{
    return world.clock().localTime(world.now()).tm_wday;
}

// Checks that the raid exists, that the player's level is high enough and that the chapter is
// among today's stages, then the tries, and sets out last. The try itself is used in the callback.
void fightDailyRaid(Request& request)
{
    const Player player = request.player();
    const auto& asked = request.message.req_dailyraid_fight();
    const int chapter = asked.dailyraid_id();
    const auto* level = tables().getLevelData(chapter, asked.level(), true);
    const auto encounter = dailyEncounter(chapter, asked.level());
    const auto today = tables().dailyStagesOn(weekday(request.world));
    if (!level || !encounter || player->level < level->LV_LIMIT ||
        std::ranges::count(today, chapter, &GameTables::S_Data_Stage::ID) == 0)
        return request.refuse(kNotOpen);
    if (player->today.dailyRaids[chapter].left(dailyRaidAllowance(player)) == 0)
        return request.refuse(kNoTriesLeft);

    // The callback runs when the fight is settled, after this request is over. It therefore copies
    // the chapter and is handed the player anew instead of holding on to the request.
    const auto onSettled = [chapter](Player fighter, const FightOutcome& outcome) {
        // A lost raid leaves the try unused and announces nothing.
        if (!outcome.won)
            return;
        ++fighter->today.dailyRaids[chapter].used;
        fighter.announce({GameEvent::DailyRaidWon, 1, chapter});
    };
    setOut(
        request,
        {GameTables::FightDailyRaid, *encounter, level->Nedd_point, asked.assist_playerid(), {.onSettled = onSettled}},
        *request.reply.mutable_ret_dailyraid_fight());
}

void fightRift(Request& request)
{
    const Player player = request.player();
    const auto& asked = request.message.req_rift_fight();
    const int rift = asked.rift_id();
    const auto* row = tables().getRiftData(rift, asked.level());
    const auto encounter = riftEncounter(rift, asked.level());
    // The order of the tests matters: the row must be known to exist before its level limit and
    // its day list are read. A day entry below 1 means closed on that weekday.
    if (!row || !encounter || player->level < row->LV_LIMIT ||
        row->day[static_cast<std::size_t>(weekday(request.world))] < 1)
        return request.refuse(kNotOpen);
    if (player->today.rifts[rift].left(riftAllowance(player)) == 0)
        return request.refuse(kNoTriesLeft);

    const auto onSettled = [rift](Player fighter, const FightOutcome& outcome) {
        // Counted before the result is looked at, so a lost rift costs a try as well; the
        // announcement is for wins alone.
        ++fighter->today.rifts[rift].used;
        if (outcome.won)
            fighter.announce({GameEvent::RiftWon, 1, rift});
    };
    setOut(request,
           {GameTables::FightRift, *encounter, row->Nedd_point, asked.assist_playerid(), {.onSettled = onSettled}},
           *request.reply.mutable_ret_rift_fight());
}

bool isTowerOpen(const World& world, int tower)
{
    return towerPeriod(world.clock(), tower).contains(world.now());
}

void fightTower(Request& request)
{
    const Player player = request.player();
    const auto& asked = request.message.req_active_fight();
    const int tower = asked.rift_id();
    const auto* row = tables().getPagodaLevelData(tower, asked.level());
    const auto encounter = towerEncounter(tower, asked.level());
    if (!row || !encounter || player->level < kLevelsPerTowerDifficulty * row->Layer_2 ||
        !isTowerOpen(request.world, tower))
        return request.refuse(kNotOpen);
    // A reference, so that the count raised at the end is the player's own and not a copy.
    Tries& tries = player->today.towers[tower];
    if (tries.left(towerAllowance(player)) == 0)
        return request.refuse(kNoTriesLeft);

    const auto onSettled = [tower](Player fighter, const FightOutcome& outcome) {
        if (outcome.won)
            fighter.announce({GameEvent::TowerWon, 1, tower});
    };
    // The try is used once setOut reports success. A set-out that is refused costs none, and a
    // fight that started costs one whatever its result, so the callback only announces wins.
    if (setOut(request,
               {GameTables::FightTower, *encounter, row->Nedd_point, asked.assist_playerid(), {.onSettled = onSettled}},
               *request.reply.mutable_ret_active_fight()))
        ++tries.used;
}

// The row of level 1 stands for the rift as a whole, since the request names no level.
void buyRiftTry(Request& request)
{
    const Player player = request.player();
    const int rift = request.message.req_buy_riftraid_times().raid_id();
    if (!tables().getRiftData(rift, 1))
        return request.refuse(kNotOpen);
    Tries& tries = player->today.rifts[rift];
    const auto* vip = tables().getvipRiftData(player->vip);
    // The purchases made so far today pick the price, and the VIP row sets how many are allowed.
    // Without such a row the limit is 0.
    if (!payForPurchase(request, tables().getBuyRiftPrice(tries.purchases), tries.purchases, vip ? vip->Buy_num : 0))
        return;
    ++tries.bought;
    request.reply.mutable_ret_buy_riftraid_times()->set_raid_id(rift);
}

// Buying is bound to the tower's opening period, as fighting in it is.
void buyTowerTries(Request& request)
{
    const Player player = request.player();
    const int tower = request.message.req_buy_activefight_times().raid_id();
    if (!isTowerOpen(request.world, tower))
        return request.refuse(kNotOpen);
    Tries& tries = player->today.towers[tower];
    const auto* vip = tables().getVIPFunction(player->vip);
    if (!payForPurchase(request, tables().getBuyPagodaPrice(tries.purchases), tries.purchases,
                        vip ? vip->Buy_Town_Num : 0))
        return;
    // A purchase adds a whole allowance, where a rift purchase adds a single try: with an
    // allowance of 3, bought goes from 0 to 3, then to 6.
    tries.bought += towerAllowance(player);
    request.reply.mutable_ret_buy_activefight_times()->set_raid_id(tower);
}

} // namespace

void addChallenges(Features& features)
{
    features.on(clientall::MSG_REQ_DAILYRAID_FIGHT, fightDailyRaid);
    features.on(clientall::MSG_REQ_RIFT_FIGHT, fightRift);
    features.on(clientall::MSG_REQ_ACTIVE_FIGHT, fightTower);
    features.on(clientall::MSG_REQ_BUY_RIFTRAID_TIMES, buyRiftTry);
    features.on(clientall::MSG_REQ_BUY_ACTIVEFIGHT_TIMES, buyTowerTries);
}

} // namespace devserver
