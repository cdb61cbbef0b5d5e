/*
 * Keeps the player's progress: the tries at daily, pagoda and rift raids, the special raids, the
 * experience and the steps of the guides. The three raid maps share two helpers that compare the
 * id stored in the entry, not the map key. resetExp sets the level and experience from which
 * addExp then counts on.
 */
#include "model/GameUser.h"
#include "model/Helpers.h"
#include "net/Send.h"
#include "pb/client.pb.h"

using namespace model;
using clientpackage::clientall;
using DayLevel = GameUser::S_User_DayLevel;

namespace {

// The pointer leads into the map itself, so it must not be kept once the entry can be erased. An
// unknown id gives null.
DayLevel* findById(std::map<int, DayLevel>& raids, int id)
{
    const auto found = std::ranges::find_if(raids, [id](const auto& entry) { return entry.second.id == id; });
    return found != raids.end() ? &found->second : nullptr;
}

void addToCounter(std::map<int, DayLevel>& raids, int id, int DayLevel::*counter, int n)
{
    for (auto& [key, raid] : raids)
        if (raid.id == id)
            addTo(raid.*counter, n);
}

} // namespace

void GameUser::getDailyRaidinfo()
{
    clientall request;
    request.mutable_req_get_dailyraid_info();
    send(clientall::MSG_REQ_GET_DAILYRAID_INFO, request);
}

DayLevel* GameUser::getDailyLevelData(int id)
{
    return findById(daily_raids, id);
}

DayLevel* GameUser::getPagodaData(int id)
{
    return findById(pagoda_raids, id);
}

DayLevel* GameUser::getRiftData(int id)
{
    return findById(rift_raids, id);
}

int GameUser::getDayLeveltimes(int id)
{
    const DayLevel* raid = getDailyLevelData(id);
    return raid ? raid->times : 0;
}

void GameUser::addDayLeveltimes(int id, int n)
{
    addToCounter(daily_raids, id, &DayLevel::times, n);
}

void GameUser::addPagodaTimes(int id, int n)
{
    addToCounter(pagoda_raids, id, &DayLevel::times, n);
}

void GameUser::addPagodaBuyTimes(int id, int n)
{
    addToCounter(pagoda_raids, id, &DayLevel::buy_times, n);
}

void GameUser::addRiftTimes(int id, int n)
{
    addToCounter(rift_raids, id, &DayLevel::times, n);
}

void GameUser::addRiftBuyTimes(int id, int n)
{
    addToCounter(rift_raids, id, &DayLevel::buy_times, n);
}

GameUser::S_User_SpecialRaidInfo* GameUser::getRaidInfo(int levelId)
{
    const auto found = special_raids.find(levelId);
    return found != special_raids.end() ? &found->second : nullptr;
}

// Takes n away from fight_times: 5 with n = 2 leaves 3. Widening n before the minus keeps the
// negation from overflowing at the smallest int.
GameUser::S_User_SpecialRaidInfo* GameUser::addRaidTimes(int levelId, int n)
{
    S_User_SpecialRaidInfo* raid = getRaidInfo(levelId);
    if (raid)
        addTo(raid->fight_times, -std::int64_t{n});
    return raid;
}

void GameUser::resetExp(int level, int exp)
{
    expLevel_ = level;
    player_exp = exp;
}

int GameUser::addExp(int exp)
{
    const GameData& data = *GameData::getInstance();
    addTo(player_exp, exp);
    // The last level needs -1, and one beyond the table 0.
    int need = data.getPlayerExp(expLevel_);
    // One gain can pass several levels. With needs of 100 and 150, 80 held and 200 gained, 280
    // becomes 180, then 30, two levels up. A need of 0 or -1 ends the loop and leaves the rest in
    // player_exp.
    for (; need > 0 && player_exp >= need; need = data.getPlayerExp(++expLevel_))
        player_exp -= need;
    return need;
}

void GameUser::finish_gs_step(int guide, int step)
{
    // try_emplace stores the step for a new guide and leaves a known one alone. After that a step
    // can only rise, and kGuideFinished is final.
    int& stored = guide_steps.try_emplace(guide, step).first->second;
    if (stored != kGuideFinished)
        stored = std::max(stored, step);
}

int GameUser::check_gs_step(int guide) const
{
    const auto found = guide_steps.find(guide);
    return found != guide_steps.end() ? found->second : -1;
}

void GameUser::guideTapped()
{
    if (guide_wait == kGuidePointing)
        guide_wait = kGuideTapped;
}
