/*
 * Lets a player start gathering on a cell, harvest one ripe cell or all of them, and buy more
 * visits and gathers with diamonds. A cell's gatherEnd carries the state: zero means idle,
 * anything else a crop under way, and harvest sets it back to zero. Starting spends a gather point
 * and a watering can. Both harvest requests go through isRipe and harvest, and both purchases
 * through payForRefill, which charges and counts before the caller adds the points.
 */
#include "core/GameEphemeral.h"
#include "devserver/features/Feature.h"
#include "devserver/world/Lands.h"

namespace devserver {
namespace {

constexpr int kNotNow = 1;
constexpr int kNoGathersLeft = 2;
constexpr int kNoWateringCan = 3;
constexpr int kLevelTooLow = 4;

/// By gather level, from 1.
constexpr int kGatherSeconds[] = {2 * 60, 15 * 60, 45 * 60};

const GameEphemeral::S_Ephemeral_MapAward* cropOf(const MapCell& cell, int level)
{
    // Built on the first call and shared by all later ones.
    static const GameEphemeral crops("Plant_setting.json");
    // The level can come straight from the client. Bounding it here also protects the index in
    // startGathering: levels 1 to 3 become indexes 0 to 2 of kGatherSeconds, and other levels give
    // null.
    return level >= 1 && level <= std::ssize(kGatherSeconds) ? crops.getMapInfo(cell.landType + 1, level) : nullptr;
}

void startGathering(Request& request)
{
    const Player player = request.player();
    const auto& asked = request.message.req_map_gather();
    MapCell* cell = visitedCell(player, asked.id().id());
    // A null crop stands for an unvisited cell, a level out of range or a missing table row; the
    // next check refuses them all alike, and must come before cell is used.
    const auto* crop = cell ? cropOf(*cell, asked.gather_level()) : nullptr;
    if (!crop || cell->mapType != kGatheringCell || cell->gatherEnd != 0)
        return request.refuse(kNotNow);
    if (player->level < crop->Player_lv)
        return request.refuse(kLevelTooLow);
    if (player->map.gathers.points < 1)
        return request.refuse(kNoGathersLeft);
    // The charge comes last among the checks because it takes the can when it succeeds; a refusal
    // after it would cost the player a can for nothing.
    if (player.charge({.items = {{kWateringCan, 1}}}) != Shortage::None)
        return request.refuse(kNoWateringCan);

    const int seconds = kGatherSeconds[asked.gather_level() - 1];
    --player->map.gathers.points;
    cell->gatherLevel = asked.gather_level();
    cell->gatherStart = request.world.now();
    cell->gatherEnd = cell->gatherStart + seconds;
    request.reply.mutable_ret_map_gather()->set_lasttime(seconds);

    // The client never lowers the gathers left by itself.
    clientall state;
    fill(*state.mutable_ret_self_mapinfo()->mutable_info(), player);
    player.push(state);
}

/// The client's own countdown may end a moment before this clock does.
bool isRipe(const World& world, const MapCell& cell)
{
    constexpr int kGraceSeconds = 2;
    // A crop due at second 1000 can be harvested from 998 on. The zero test comes first because an
    // idle cell's end time of 0 lies in the past and would otherwise count as ripe.
    return cell.gatherEnd != 0 && world.secondsUntil(cell.gatherEnd) <= kGraceSeconds;
}

/// A mine yields less of the crop than a garden, and gold beside it.
Award harvest(Player player, MapCell& cell)
{
    Award award;
    // Mining at gather level 2 gives 5 of the crop and 3000 gold; a garden gives 10 of the crop
    // and no gold.
    if (const auto* crop = cropOf(cell, cell.gatherLevel))
        award.items[crop->Item01_id] = cell.gatherType == kMining ? 5 : 10;
    if (cell.gatherType == kMining)
        award.gold = 1500 * cell.gatherLevel;
    // Reset only after crop and gold have been worked out from the level. The zero end time frees
    // the cell for startGathering and keeps it from being harvested twice.
    cell.gatherStart = cell.gatherEnd = cell.gatherLevel = 0;
    player.grant(award);
    player.announce({GameEvent::Harvested});
    return award;
}

void harvestOne(Request& request)
{
    const Player player = request.player();
    MapCell* cell = visitedCell(player, request.message.req_finish_map_gather().id().id());
    if (!cell || !isRipe(request.world, *cell))
        return request.refuse(kNotNow);
    fill(*request.reply.mutable_ret_finish_map_gather()->mutable_gather_award(), harvest(player, *cell));
}

void harvestAll(Request& request)
{
    const Player player = request.player();
    auto& reply = *request.reply.mutable_ret_auto_finishgather();
    Award all;
    for (MapCell& cell : player->map.cells) {
        if (!isRipe(request.world, cell))
            continue;
        // Here harvest has already granted the award and announced the event for this cell. The
        // sum is only for the reply and must not be granted again.
        all.add(harvest(player, cell));
        reply.add_ids()->set_id(cell.id);
    }
    if (reply.ids().empty())
        return request.refuse(kNotNow);
    fill(*reply.mutable_gather_award(), all);
}

/// Pays for one more of the day's purchases; false, with the request refused, when that cannot be.
bool payForRefill(Request& request, int& purchases, int GameTables::S_Data_VIP_Function::*allowance, int price)
{
    constexpr int kTooFewDiamonds = 2;
    constexpr int kNoPurchasesLeft = 3;
    const Player player = request.player();
    const auto* vip = tables().getVIPFunction(player->vip);
    // The member pointer picks the column of the VIP table that limits this kind of purchase, so
    // visits and gathers share the code. A VIP level without a row can buy nothing.
    if (!vip || purchases >= vip->*allowance)
        request.refuse(kNoPurchasesLeft);
    else if (player.charge({.diamonds = price}) != Shortage::None)
        request.refuse(kTooFewDiamonds);
    else
        ++purchases;
    // Relies on the result being 0 until refuse is called, and on both refusal codes being other
    // than 0.
    return request.result() == 0;
}

void buyVisits(Request& request)
{
    const Player player = request.player();
    // A reference to the day's counter, so the increment in payForRefill is stored with the
    // player. The price is looked up before that call, from the number of purchases made so far.
    int& purchases = player->today.visitPurchases;
    if (!payForRefill(request, purchases, &GameTables::S_Data_VIP_Function::Buy_Discovery_Num,
                      tables().getBuyVisitPrice(purchases)))
        return;
    auto& reply = *request.reply.mutable_ret_buy_explore_times();
    // A purchase adds a whole limit to what is left instead of filling up to it, so the total can
    // exceed the limit. The reply carries the new total.
    reply.set_visit_times(player->map.visits.points += kVisitLimit);
    fill(*reply.mutable_treasure_info(), player);
}

void buyGathers(Request& request)
{
    const Player player = request.player();
    int& purchases = player->today.gatherPurchases;
    if (!payForRefill(request, purchases, &GameTables::S_Data_VIP_Function::Buy_Plant_Num,
                      tables().getBuyGatherPrice(purchases)))
        return;
    // With 3 gathers left, the total becomes the limit plus 3, and the reply below then carries
    // -3.
    player->map.gathers.points += kGatherLimit;
    auto& reply = *request.reply.mutable_ret_buy_gather_times();
    *reply.mutable_id() = request.message.req_buy_gather_times().id();
    // The client takes this off the limit, so it is negative while the gathers exceed that.
    reply.set_gather_times(kGatherLimit - player->map.gathers.points);
    fill(*reply.mutable_treasure_info(), player);
}

} // namespace

void addMapGathering(Features& features)
{
    features.on(clientall::MSG_REQ_MAP_GATHER, startGathering);
    features.on(clientall::MSG_REQ_FINISH_MAP_GATHER, harvestOne);
    features.on(clientall::MSG_REQ_AUTO_FINISHGATHER, harvestAll);
    features.on(clientall::MSG_REQ_BUY_EXPLORE_TIMES, buyVisits);
    features.on(clientall::MSG_REQ_BUY_GATHER_TIMES, buyGathers);
}

} // namespace devserver
