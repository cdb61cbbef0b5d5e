#pragma once

#include "devserver/account/Award.h"

#include <ctime>
#include <map>
#include <set>
#include <string>
#include <vector>

/// The parts of an account, one record for each feature. Times are epoch seconds, and 0 means never.
namespace devserver {

/// Points that come back one at a time: stamina, map visits, gathers. Gifts may lift them above their limit.
struct Refill {
    int points = 0;
    std::time_t nextAt = 0;
    SAVED_FIELDS(points, nextAt)

    /// Adds the points that fell due. The timer keeps cycling at the limit, as the client's does.
    void catchUp(std::time_t now, int period, int limit);
};

/// Today's tries at something that has a daily allowance.
struct Tries {
    int used = 0;
    int purchases = 0;
    /// What those purchases added to the allowance.
    int bought = 0;
    SAVED_FIELDS(used, purchases, bought)

    int left(int allowance) const { return allowance + bought > used ? allowance + bought - used : 0; }
};

/// A daily mission or an achievement. It is complete once its count reaches its row's FINISH_TIMES.
struct Task {
    int count = 0;
    bool claimed = false;
    SAVED_FIELDS(count, claimed)
};

struct TeamMember {
    int innerId = 0;
    /// Its place on the field, 0 to 5.
    int pos = 0;
    SAVED_FIELDS(innerId, pos)

    bool operator==(const TeamMember&) const = default;
};

struct Mail {
    int id = 0;
    int type = 0;
    std::string from = {};
    std::string title = {};
    std::string content = {};
    Award award = {};
    bool read = false;
    std::time_t sentAt = 0;
    SAVED_FIELDS(id, type, from, title, content, award, read, sentAt)
};

struct Social {
    std::set<int> friends;
    /// Players who asked to become friends.
    std::set<int> requests;
    /// Friends whose stamina gift waits.
    std::set<int> giftsWaiting;
    SAVED_FIELDS(friends, requests, giftsWaiting)
};

struct StageProgress {
    /// The ids of the last levels cleared; 0 before the first.
    int lastNormal = 0;
    int lastElite = 0;
    SAVED_FIELDS(lastNormal, lastElite)
};

/// One arena fight, as the duel log shows it to one of its two players.
struct ArenaDuel {
    std::time_t foughtAt = 0;
    int opponent = 0;
    /// This player's rank after the fight.
    int rank = 0;
    bool won = false;
    SAVED_FIELDS(foughtAt, opponent, rank, won)
};

struct ArenaState {
    /// From 1, and no two accounts share one.
    int rank = 0;
    /// The start of the cool-down.
    std::time_t challengedAt = 0;
    /// The newest last.
    std::vector<ArenaDuel> duels;
    /// The midnight and the season start up to which the rank's rewards have been mailed; 0 before the first look.
    std::time_t dailyRewardsUntil = 0;
    std::time_t seasonRewardsUntil = 0;
    SAVED_FIELDS(rank, challengedAt, duels, dailyRewardsUntil, seasonRewardsUntil)
};

/// A cell that the player has visited, as this player last saw it.
struct MapCell {
    std::string id;
    std::time_t visitedAt = 0;
    int landType = 0;
    int mapType = 0;
    int gatherType = 0;
    /// The raid on it, if it has a name.
    std::string raidName;
    int raidIcon = 0;
    int raidId = 0;
    /// Both 0 unless it is gathering, or has a harvest that waits.
    std::time_t gatherStart = 0;
    std::time_t gatherEnd = 0;
    int gatherLevel = 0;
    SAVED_FIELDS(id, visitedAt, landType, mapType, gatherType, raidName, raidIcon, raidId, gatherStart, gatherEnd,
                 gatherLevel)
};

struct MapState {
    std::vector<MapCell> cells;
    Refill visits;
    Refill gathers;
    /// The cell where the player's phone is; empty from each entry into the game until its first visit.
    std::string standingOn;
    SAVED_FIELDS(cells, visits, gathers, standingOn)
};

struct DrawState {
    /// When the next free draw of each kind opens.
    std::time_t freeGoldAt = 0;
    std::time_t freeDiamondAt = 0;
    /// The pet eggs opened so far.
    int draws = 0;
    SAVED_FIELDS(freeGoldAt, freeDiamondAt, draws)
};

struct RewardState {
    /// The days on which the player has entered the game.
    int loginDays = 0;
    /// In the month of signedAt.
    int signedDays = 0;
    std::time_t signedAt = 0;
    std::time_t freeStaminaAt = 0;
    /// By id.
    std::map<int, Task> achievements;
    /// The gift codes redeemed, as typed.
    std::set<std::string> giftCodes;
    SAVED_FIELDS(loginDays, signedDays, signedAt, freeStaminaAt, achievements, giftCodes)
};

/// The kinds of limited-time event, by the numbers that the client gives them.
enum EventKind { LoginEvent, DailyChargeEvent, ChargeEvent, DrawEvent, FlashSale, VipGift, LevelFund, VipShop };

struct EventProgress {
    int reached = 0;
    /// The sd_id of each row taken or bought.
    std::set<int> taken;
    SAVED_FIELDS(reached, taken)
};

struct EventState {
    /// By EventKind.
    std::map<int, EventProgress> progress;
    /// The start of the period that the progress counts.
    std::time_t since = 0;
    bool fundBought = false;
    SAVED_FIELDS(progress, since, fundBought)
};

struct StoreOffer {
    int id = 0;
    Award goods = {};
    std::string text = {};
    int priceType = 0;
    int price = 0;
    bool sold = false;
    SAVED_FIELDS(id, goods, text, priceType, price, sold)
};

struct StoreState {
    std::vector<StoreOffer> offers;
    std::time_t refreshAt = 0;
    SAVED_FIELDS(offers, refreshAt)
};

struct PaymentState {
    /// The total recharged.
    int paid = 0;
    /// By the recharge shop's Commodity_id.
    std::map<int, int> purchases;
    /// The local midnight at which the month card runs out.
    std::time_t monthCardEnd = 0;
    /// The channel's bills that have been credited, each once.
    std::set<std::string> bills;
    SAVED_FIELDS(paid, purchases, monthCardEnd, bills)
};

/// What starts afresh at local midnight.
struct DailyState {
    bool entered = false;
    int goldPurchases = 0;
    int staminaPurchases = 0;
    int visitPurchases = 0;
    int gatherPurchases = 0;
    int storeRefreshes = 0;
    bool monthCardTaken = false;
    /// By level id.
    std::map<int, Tries> levels;
    /// These three by Layer_1.
    std::map<int, Tries> dailyRaids;
    std::map<int, Tries> rifts;
    std::map<int, Tries> towers;
    Tries arena;
    /// By id.
    std::map<int, Task> missions;
    /// Friends who were given stamina.
    std::set<int> giftsSent;
    SAVED_FIELDS(entered, goldPurchases, staminaPurchases, visitPurchases, gatherPurchases, storeRefreshes,
                 monthCardTaken, levels, dailyRaids, rifts, towers, arena, missions, giftsSent)
};

} // namespace devserver
