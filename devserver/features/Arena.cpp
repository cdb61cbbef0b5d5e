// The arena: ranks, opponents, challenges with their tries and cool-down, and the duel log. A win over a better rank
// takes that rank, and the loser moves down to the winner's. A win also pays gold, experience, honour and a sweep
// ticket, more gold and pet experience against a stronger opponent; a loss pays nothing.

#include "devserver/features/Feature.h"
#include "devserver/fight/PendingFight.h"

#include <algorithm>

namespace devserver {
namespace {

// The client knows these codes: 3 closes the opponents list, 4 a challenge.
constexpr int kNoSuchRank = 1;
constexpr int kTooFewDiamonds = 2;
constexpr int kListWhileClosed = 3;
constexpr int kChallengeWhileClosed = 4;
constexpr int kNoTriesLeft = 5;
constexpr int kCoolingDown = 6;
constexpr int kNothingToBuy = 7;

constexpr int kPrice = 50;
constexpr int kOpponents = 5;
constexpr int kLongestRanking = 20;
constexpr std::size_t kDuelsKept = 20;
// A won duel pays like a rift floor of the opponent's level, some honour, and finds a sweep ticket.
constexpr int kDuelExp = 50;
constexpr int kDuelGold = 300;
constexpr int kDuelGoldPerLevel = 40;
constexpr int kDuelPetExp = 50;
constexpr int kDuelPetExpPerLevel = 25;
constexpr int kDuelHonour = 20;

/// Opponents are drawn from this many ranks above the player's, times a step that grows with the rank.
constexpr int kOpponentWindow = 10;
constexpr int kRanksPerStep = 20;

// The season's last day is closed from the morning, when its ranks are counted, until the evening.
constexpr std::time_t kClosesBeforeSeasonEnd = 15 * std::time_t{engine::kSecondsPerHour};
constexpr std::time_t kReopensBeforeSeasonEnd = 3 * std::time_t{engine::kSecondsPerHour};

bool isClosed(const World& world)
{
    const Period season = arenaSeason(world.clock());
    return Period{season.end - kClosesBeforeSeasonEnd, season.end - kReopensBeforeSeasonEnd}.contains(world.now());
}

std::optional<Player> holderOf(World& world, int rank)
{
    for (const Player player : world.players())
        if (player->arena.rank == rank)
            return player;
    return std::nullopt;
}

void tellRank(Request& request)
{
    fill(*request.reply.mutable_ret_jjc_info()->mutable_jjc_info(), request.player());
}

void listRanking(Request& request)
{
    const auto& asked = request.message._req_jjc_rank_info();
    const int first = std::max(asked.start_rank(), 1);
    const int last = first + std::clamp(asked.show_num(), 0, kLongestRanking);
    auto& reply = *request.reply.mutable__ret_jjc_rank_info();
    for (int rank = first; rank < last; ++rank)
        if (const auto holder = holderOf(request.world, rank))
            fill(*reply.add_infos(), *holder);
}

/// Five different ranks above the player's, or the best five others for a player near the top.
std::vector<int> opponentRanks(World& world, int own)
{
    std::vector<int> ranks;
    if (own <= kOpponents + 1) {
        for (int rank = 1; rank <= kOpponents + 1; ++rank)
            if (rank != own)
                ranks.push_back(rank);
        return ranks;
    }
    const int step = std::max(1, own / kRanksPerStep);
    const int best = std::max(1, own - kOpponentWindow * step);
    while (static_cast<int>(ranks.size()) < std::min(kOpponents, own - best)) {
        const int rank = world.roll(best, own - 1);
        if (std::ranges::find(ranks, rank) == ranks.end())
            ranks.push_back(rank);
    }
    std::ranges::sort(ranks);
    return ranks;
}

void listOpponents(Request& request)
{
    if (isClosed(request.world))
        return request.refuse(kListWhileClosed);
    const Player player = request.player();
    auto& reply = *request.reply.mutable_ret_jjc_challist();
    const int wanted = std::clamp(request.message.req_jjc_challist().list_length(), 0, kOpponents);
    for (const int rank : opponentRanks(request.world, player->arena.rank))
        if (const auto holder = holderOf(request.world, rank); holder && reply.list_info_size() < wanted)
            fill(*reply.add_list_info(), *holder);
}

void logDuel(Player player, int opponent, bool won)
{
    auto& duels = player->arena.duels;
    duels.push_back({player.world().now(), opponent, player->arena.rank, won});
    if (duels.size() > kDuelsKept)
        duels.erase(duels.begin(), duels.end() - kDuelsKept);
}

/// Ranks may have moved while the fight was replayed, so the swap looks at them afresh.
void settleDuel(Player challenger, int opponentId, const FightOutcome& outcome)
{
    const auto opponent = challenger.world().player(opponentId);
    if (!opponent)
        return;
    if (outcome.won && (*opponent)->arena.rank < challenger->arena.rank)
        std::swap((*opponent)->arena.rank, challenger->arena.rank);
    logDuel(challenger, opponentId, outcome.won);
    logDuel(*opponent, challenger->id, !outcome.won);
    challenger.announce({GameEvent::ArenaFought});
    if (outcome.won)
        challenger.announce({GameEvent::ArenaWon});
}

void challenge(Request& request)
{
    const Player player = request.player();
    const auto opponent = holderOf(request.world, request.message.req_jjc_challenge().target_ranke());
    if (isClosed(request.world))
        return request.refuse(kChallengeWhileClosed);
    if (!opponent || (*opponent)->id == player->id || !player->leader() || !(*opponent)->leader())
        return request.refuse(kNoSuchRank);
    if (player->today.arena.left(kArenaTries) == 0)
        return request.refuse(kNoTriesLeft);
    if (request.world.secondsUntil(player->arena.challengedAt + kArenaCoolDown) > 0)
        return request.refuse(kCoolingDown);

    ++player->today.arena.used;
    player->arena.challengedAt = request.world.now();
    const FightSetup setup =
        playerFight(GameTables::FightArena, player.account(), opponent->account(), request.world.random()());
    const int opponentId = (*opponent)->id;
    const int opponentLevel = (*opponent)->level;
    startFight(player, setup,
               {.exp = kDuelExp,
                .petExp = kDuelPetExp + kDuelPetExpPerLevel * opponentLevel,
                .bonus = {.gold = kDuelGold + kDuelGoldPerLevel * opponentLevel,
                          .honour = kDuelHonour,
                          .items = {{kSweepTicket, 1}}},
                .onSettled = [opponentId](Player fighter,
                                          const FightOutcome& outcome) { settleDuel(fighter, opponentId, outcome); }},
               *request.reply.mutable_ret_jjc_challenge()->mutable_fightinfos());
}

bool pay(Request& request)
{
    if (request.player().charge({.diamonds = kPrice}) != Shortage::None)
        request.refuse(kTooFewDiamonds);
    return request.result() == 0;
}

void buyCoolDown(Request& request)
{
    const Player player = request.player();
    if (request.world.secondsUntil(player->arena.challengedAt + kArenaCoolDown) == 0)
        return request.refuse(kNothingToBuy);
    if (!pay(request))
        return;
    player->arena.challengedAt = 0;
    request.reply.mutable_ret_buy_jjc_cd()->set_challenge_cd(0);
}

/// A purchase brings a whole day's challenges, and only once they are used up.
void buyTries(Request& request)
{
    const Player player = request.player();
    Tries& tries = player->today.arena;
    if (tries.left(kArenaTries) > 0)
        return request.refuse(kNothingToBuy);
    if (!pay(request))
        return;
    ++tries.purchases;
    tries.bought += kArenaTries;
    request.reply.mutable__ret_buy_jjc_challenge_times()->set_challenge_times(tries.left(kArenaTries));
}

void listDuels(Request& request)
{
    auto& reply = *request.reply.mutable_ret_get_jjc_log_list();
    const auto& duels = request.player()->arena.duels;
    for (auto duel = duels.rbegin(); duel != duels.rend(); ++duel) {
        auto& line = *reply.add_logs();
        line.set_fight_time(static_cast<int>(duel->foughtAt));
        line.set_other_player_id(duel->opponent);
        line.set_result_rank(duel->rank);
        line.set_fight_type(duel->won ? 0 : 1);
    }
}

} // namespace

void addArena(Features& features)
{
    features.on(clientall::MSG_REQ_JJC_INFO, tellRank);
    features.on(clientall::MSG_REQ_JJC_RANK_INFO, listRanking);
    features.on(clientall::MSG_REQ_JJC_CHALLIST, listOpponents);
    features.on(clientall::MSG_REQ_JJC_CHALLENGE, challenge);
    features.on(clientall::MSG_REQ_BUY_JJC_CD, buyCoolDown);
    features.on(clientall::MSG_REQ_BUY_JJC_CHALLENGED_TIMES, buyTries);
    features.on(clientall::MSG_REQ_GET_JJC_LOG_LIST, listDuels);
}

} // namespace devserver
