/*
 * Writes a player's progress and the tries left today. Counters combine three sources: today's
 * record in the account, the ids in the tables and the allowance for the VIP level or a fixed
 * limit. An id without a record counts as unused, so nothing needs to be stored until the first
 * fight or purchase. Arena and map timers come from the world's clock and the schedule.
 */
#include "devserver/Rules.h"
#include "devserver/world/Schedule.h"
#include "devserver/world/Sections.h"
#include "devserver/world/World.h"
#include "pb/client.pb.h"

using namespace clientpackage;

namespace devserver {
namespace {

/// The client takes a season's end for 09:00 on its last day.
constexpr std::time_t kLastMorningToMidnight = 15 * std::time_t{engine::kSecondsPerHour};

/// The client needs a counter for every id, fought today or not.
std::map<int, Tries> triesOfEach(const auto& rows, const std::map<int, Tries>& today)
{
    // Starts from a copy, so the account is not changed. try_emplace then adds only the missing
    // ids and leaves recorded tries alone.
    std::map<int, Tries> all = today;
    for (const auto& row : rows)
        all.try_emplace(row.Layer_1);
    return all;
}

void fillTriesLeft(auto& list, const std::map<int, Tries>& all, int allowance)
{
    for (const auto& [id, tries] : all) {
        auto& entry = *list.Add();
        entry.set_rift_id(id);
        // Both the tries left and the purchases are sent, the first already worked out against the
        // allowance.
        entry.set_times(tries.left(allowance));
        entry.set_buy_times(tries.purchases);
    }
}

void fillMapPoints(auto& out, const Refill& refill, int limit, int purchases)
{
    out.set_times(refill.points);
    // Sent as a point in time, not as seconds left, so it needs no lower bound of 1.
    out.set_next_update_time(static_cast<int>(refill.nextAt));
    out.set_max_times(limit);
    out.set_buy_times(purchases);
}

void fill(mapvisit_info& out, const MapCell& cell)
{
    out.mutable_id()->set_id(cell.id);
    out.set_landtype(cell.landType);
    out.set_last_visittime(static_cast<int>(cell.visitedAt));
    out.set_map_type(cell.mapType);
    out.set_gathertype(cell.gatherType);
    // The raid's name decides whether the cell has a raid at all; without one, explore_info stays
    // unset rather than being sent with empty fields.
    if (!cell.raidName.empty()) {
        auto& raid = *out.mutable_explore_info();
        raid.set_iconid(cell.raidIcon);
        raid.set_raidname(cell.raidName);
        raid.set_setting_id(cell.raidId);
    }
}

} // namespace

int dailyRaidAllowance(Player player)
{
    const auto* row = tables().getvipDailyData(player->vip);
    // A VIP level without a row gives no tries rather than an error.
    return row ? row->fight : 0;
}

int riftAllowance(Player player)
{
    const auto* row = tables().getvipRiftData(player->vip);
    return row ? row->fight : 0;
}

int towerAllowance(Player player)
{
    const auto* row = tables().getVIPFunction(player->vip);
    return row ? row->Town_Num : 0;
}

void fill(self_newerguide_info& out, Player player)
{
    for (const auto& [guide, step] : player->guides) {
        auto& entry = *out.add_completed_guideid();
        entry.set_guide_id(guide);
        entry.set_guide_step(step);
    }
}

void fill(self_raidprogress_info& out, Player player)
{
    out.set_lastraid_id(player->stages.lastNormal);
    out.set_last_highraid_id(player->stages.lastElite);
    for (const auto& [id, row] : tables().normalRaidMap) {
        // Stages without a daily limit have no counter to show and are skipped.
        if (row.Limit_num <= 0)
            continue;
        // With a limit of 3, a stage without a record has 3 tries left and is sent as 0 used; with
        // 1 left it is sent as 2 used.
        const auto today = player->today.levels.find(id);
        const Tries tries = today == player->today.levels.end() ? Tries{} : today->second;
        auto& entry = *out.add_specialraid_infos();
        entry.set_raid_id(id);
        // Unlike the other counters this one is the tries used; a purchase takes them back.
        entry.set_fight_times(row.Limit_num - tries.left(row.Limit_num));
        entry.set_buy_times(tries.purchases);
    }
}

void fill(self_dailyraid_info& out, Player player)
{
    fillTriesLeft(*out.mutable_challenge_times(), triesOfEach(tables().dayLevelList, player->today.dailyRaids),
                  dailyRaidAllowance(player));
}

void fill(self_rift_info& out, Player player)
{
    fillTriesLeft(*out.mutable_challenge_times(), triesOfEach(tables().riftList, player->today.rifts),
                  riftAllowance(player));
}

void fill(self_activefight_info& out, Player player)
{
    // Every tower is listed, whether or not it is open this week; towerPeriod is not consulted
    // here.
    for (const auto& [id, tries] : triesOfEach(tables().pagodaList, player->today.towers)) {
        auto& entry = *out.add_activefight_infos();
        entry.set_raid_id(id);
        // Despite the field's name this is the number of tries left, the opposite of the stage
        // counter above.
        entry.set_fight_times(tries.left(towerAllowance(player)));
        entry.set_buy_times(tries.purchases);
    }
}

void fill(self_jjc_info& out, Player player)
{
    const Period season = arenaSeason(player.world().clock());
    // Seconds still to wait, turned round below into the time waited. With a cool-down of 600 and
    // a challenge 200 seconds ago, 400 remain and 200 is sent. Right after a challenge the
    // difference is 0, so 1 is sent instead.
    const int coolDown = player.world().secondsUntil(player->arena.challengedAt + kArenaCoolDown);
    out.set_jjc_rank(player->arena.rank);
    out.set_honour(player->honour);
    // The season's true end, a midnight. The opening time below lies 15 hours earlier, which is
    // 09:00 on the last day.
    out.set_next_award_time(static_cast<int>(season.end));
    out.set_challenge_times(player->today.arena.left(kArenaTries));
    // The time already waited, where 0 would mean that there is no cool-down.
    out.set_challenge_cd(coolDown > 0 ? std::max(kArenaCoolDown - coolDown, 1) : 0);
    out.set_next_open_time(static_cast<int>(season.end - kLastMorningToMidnight));
}

void fill(visit_times_info& out, Player player)
{
    fillMapPoints(out, player->map.visits, kVisitLimit, player->today.visitPurchases);
}

void fill(gathering_times_info& out, Player player)
{
    fillMapPoints(out, player->map.gathers, kGatherLimit, player->today.gatherPurchases);
}

void fill(self_mapinfo& out, Player player)
{
    for (const MapCell& cell : player->map.cells) {
        fill(*out.add_visited(), cell);
        // gatherEnd is 0 when nothing is being gathered. Any other cell stays in the list after
        // its time has run out, until gatherEnd is set back to 0.
        if (cell.gatherEnd == 0)
            continue;
        auto& gathering = *out.add_gathering();
        gathering.mutable_id()->set_id(cell.id);
        gathering.set_gather_type(cell.gatherType);
        // The client marks a harvest ripe only when it sees the timer run out.
        gathering.set_last_time(std::max(player.world().secondsUntil(cell.gatherEnd), 1));
        // The full length of the gathering, against which the time left can be measured: from 1000
        // to 4600 it is 3600, however much has passed.
        gathering.set_max_time(static_cast<int>(cell.gatherEnd - cell.gatherStart));
    }
    // The same overloads also serve messages that carry one counter alone, so both ways report
    // equal values.
    fill(*out.mutable_visit_times(), player);
    fill(*out.mutable_gathering_times(), player);
}

} // namespace devserver
