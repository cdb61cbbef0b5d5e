/*
 * Lets a player fight the monster on a cell they have visited. The handler checks the cell, the
 * encounter, the team and the level, then charges stamina and horns and starts the fight. What
 * happens to the cell is left to a callback handed to startFight: only a win clears the cell and
 * announces the raid, so a lost fight has cost its price and the monster stays.
 */
#include "devserver/features/Feature.h"
#include "devserver/fight/Lineups.h"
#include "devserver/fight/PendingFight.h"
#include "devserver/world/Lands.h"

namespace devserver {
namespace {

constexpr int kNoMonster = 1;
constexpr int kLevelTooLow = 2;
constexpr int kCannotPay = 3;
constexpr int kRaidStamina = 10;

void raid(Request& request)
{
    const Player player = request.player();
    const auto& asked = request.message.req_mapraid_fight();
    const MapCell* cell = visitedCell(player, asked.map_id());
    // A null row covers an unvisited cell, a cell without a monster and a raid id that the table
    // lacks.
    const auto* row = cell && cell->mapType == kMonsterCell ? tables().getMapLevelData(cell->raidId) : nullptr;
    if (!row)
        return request.refuse(kNoMonster);
    const auto encounter = mapRaidEncounter(row->world, asked.level());
    if (!encounter || player->team.empty())
        return request.refuse(kInvalid);
    if (player->level < row->LV_LIMIT)
        return request.refuse(kLevelTooLow);
    if (player.charge({.stamina = kRaidStamina, .items = {{kHorn, row->Nedd_point}}}) != Shortage::None)
        return request.refuse(kCannotPay);

    // Keeps the cell's id, not the pointer, because the player's cells may have changed by the
    // time the fight is settled. The callback therefore looks the cell up again and does nothing
    // if it is gone.
    const auto settle = [cellId = cell->id, raidId = row->world](Player raider, const FightOutcome& outcome) {
        MapCell* raided = visitedCell(raider, cellId);
        if (!outcome.won || !raided)
            return;
        clearCell(*raided);
        raider.announce({GameEvent::MapRaidWon, 1, raidId});
    };
    const FightSetup setup =
        encounterFight(GameTables::FightMapRaid, lineupOf(player.account()), *encounter, request.world.random()());
    startFight(player, setup, {.exp = encounter->exp, .petExp = encounter->petExp, .onSettled = settle},
               *request.reply.mutable_ret_mapraid_fight()->mutable_fightinfos());
}

} // namespace

void addMapRaids(Features& features)
{
    features.on(clientall::MSG_REQ_MAPRAID_FIGHT, raid);
}

} // namespace devserver
