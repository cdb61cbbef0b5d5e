/*
 * Translates a player's reward, event, payment and shop state into the protobuf sections that the
 * client reads. The `fill` overloads read the player, the world's clock and the static tables, and
 * write only to `out`. Missions and achievements go through `fillTask`, which compares the
 * player's stored progress with the table row of the same id. Progress maps are read through
 * `entryOf`, so an id without a record needs no special case in the callers.
 */
#include "devserver/Rules.h"
#include "devserver/world/Schedule.h"
#include "devserver/world/Sections.h"
#include "devserver/world/World.h"
#include "pb/client.pb.h"

using namespace clientpackage;

namespace devserver {
namespace {

constexpr int kNeverSigned = -1;

// Looks up with `find`, so reading never adds an entry to the player's map. A missing id yields a
// value-initialized `Value`, for example an empty list of taken awards.
template <class Value>
Value entryOf(const std::map<int, Value>& entries, int id)
{
    const auto found = entries.find(id);
    return found == entries.end() ? Value{} : found->second;
}

void fillTask(auto& out, const auto& rows, const std::map<int, Task>& tasks, int id, int level)
{
    const Task task = entryOf(tasks, id);
    // Rows are found by position: id 3 is read from index 2, so a table must list its ids without
    // gaps from 1. An id outside the table gets goal 0, and the `goal > 0` test below then stops
    // before `rows` is indexed again.
    const int goal = id >= 1 && id <= std::ssize(rows) ? rows[id - 1].FINISH_TIMES : 0;
    // A task that the player cannot see yet must not light the red dot.
    out.set_is_complete(goal > 0 && task.count >= goal && level >= rows[id - 1].SHOW_LV);
    out.set_is_getaward(task.claimed);
    // Progress is capped at the goal: a count of 7 for a goal of 5 is sent as 5.
    out.set_complete_num(std::min(task.count, goal));
}

} // namespace

void fill(single_dailymission_info& out, Player player, int missionId)
{
    out.set_missionid(missionId);
    fillTask(out, tables().missionList, player->today.missions, missionId, player->level);
}

void fill(self_dailymission_info& out, Player player)
{
    // Rows with an ID of 0 or less are left out. The others are sent even when the player has made
    // no progress or is below the level that shows them.
    for (const auto& row : tables().missionList)
        if (row.ID > 0)
            fill(*out.add_info(), player, row.ID);
}

void fill(single_achive_info& out, Player player, int achievementId)
{
    out.set_achiveid(achievementId);
    fillTask(out, tables().achiveList, player->rewards.achievements, achievementId, player->level);
}

void fill(self_achive_info& out, Player player)
{
    for (const auto& row : tables().achiveList)
        if (row.ID > 0)
            fill(*out.add_info(), player, row.ID);
}

void fill(self_signin_info& out, Player player)
{
    out.set_signed_days(player->rewards.signedDays);
    // The stored time means something only after a first sign-in; before that the client gets -1.
    out.set_last_signed_time(player->rewards.signedDays > 0 ? static_cast<int>(player->rewards.signedAt)
                                                            : kNeverSigned);
}

void fill(self_getLP_info& out, Player player)
{
    out.set_last_getlp_time(static_cast<int>(player->rewards.freeStaminaAt));
}

void fill(self_onlineevent_info& out, Player player)
{
    // One countdown, to the end of the current month on the world's clock, is shared by the gift
    // events, the sale and the VIP shop. The level fund gets none.
    const int left = player.world().secondsUntil(thisMonth(player.world().clock()).end);
    const auto reached = [&](EventKind kind) { return entryOf(player->events.progress, kind).reached; };
    // Appends to the list without clearing it, so the message must arrive empty or indexes would
    // be sent twice.
    const auto fillTaken = [&](auto& list, EventKind kind) {
        for (const int index : entryOf(player->events.progress, kind).taken)
            list.Add(index);
    };
    const auto fillGifts = [&](auto& event, EventKind kind, int amount) {
        event.set_achive_num(amount);
        fillTaken(*event.mutable_get_award_index(), kind);
        event.set_left_times(left);
    };
    fillGifts(*out.mutable_zhaohuanlibao_info(), DrawEvent, reached(DrawEvent));
    fillGifts(*out.mutable_leichonglibao_info(), ChargeEvent, reached(ChargeEvent));
    fillGifts(*out.mutable_leidenglibao_info(), LoginEvent, reached(LoginEvent));
    fillGifts(*out.mutable_chargegift(), DailyChargeEvent, reached(DailyChargeEvent));
    // This gift is measured by the player's present VIP level instead of recorded event progress;
    // the level fund and the VIP shop below likewise use current values.
    fillGifts(*out.mutable_viplibao_info(), VipGift, player->vip);

    auto& sale = *out.mutable_jinglingmiaosha_info();
    fillTaken(*sale.mutable_buy_award_index(), FlashSale);
    sale.set_left_times(left);

    auto& fund = *out.mutable_ticket_level_up();
    fund.set_achive_num(player->level);
    fillTaken(*fund.mutable_get_award_index(), LevelFund);
    fund.set_has_buy(player->events.fundBought);

    auto& shop = *out.mutable_vip_shop();
    shop.set_achive_num(player->vip);
    fillTaken(*shop.mutable_buy_award_index(), VipShop);
    shop.set_left_times(left);
}

void fill(self_payment_info& out, Player player)
{
    out.set_pay_num(player->payment.paid);
    out.set_vip_level(player->vip);
}

// Half a day is added before the division: an end 29 days and 23 hours ahead becomes 30 days and
// 11 hours, which divides to 30. A card that has run out would give a negative number, so the
// result is held at 0, and `can_get` is then false whatever was taken today.
void fill(self_mooncard_info& out, Player player)
{
    // Rounded, because a change to or from summer time makes one day longer or shorter.
    const auto days = std::max<std::time_t>((player->payment.monthCardEnd - player->day + kDay / 2) / kDay, 0);
    out.set_left_days(static_cast<int>(days));
    out.set_can_get(days > 0 && !player->today.monthCardTaken);
}

void fill(self_rmbshop_info& out, Player player)
{
    for (const auto& [id, count] : player->payment.purchases) {
        auto& entry = *out.add_infos();
        entry.set_shop_id(id);
        entry.set_buy_times(count);
    }
}

void fill(self_gameshop_info& out, Player player)
{
    // Sold offers stay in the list and are only marked as not buyable.
    for (const StoreOffer& offer : player->store.offers) {
        auto& entry = *out.add_shop_items();
        fill(*entry.mutable_shop_info(), offer.goods);
        entry.set_shop_content(offer.text);
        entry.set_can_buy(!offer.sold);
        entry.set_prize_type(offer.priceType);
        entry.set_prize_num(offer.price);
        entry.set_shop_id(offer.id);
    }
    out.set_next_refresh_time(static_cast<int>(player->store.refreshAt));
    out.set_refreshed_times(player->today.storeRefreshes);
}

} // namespace devserver
