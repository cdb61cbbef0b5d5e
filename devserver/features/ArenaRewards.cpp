// What the arena pays: a rank's rewards by mail, every day and at the end of each season, and the honour shop.

#include "devserver/features/Feature.h"

#include <fmt/format.h>

namespace devserver {
namespace {

constexpr int kNoSuchOffer = 1;
constexpr int kTooLittleHonour = 2;

// Adds up every table row for this rank and kind. A rank of 0 or below skips the table and yields
// an empty award, which mailRewards takes as nothing to send.
Award rewardsOf(int rank, GameTables::E_Data_ArenaAwardKind kind)
{
    Award award;
    if (rank > 0)
        for (const auto& row : tables().getArenaAwardData(rank, kind, true))
            award.add(row.Award_type, row.Id, row.Num);
    return award;
}

void mailRewards(Player player, GameTables::E_Data_ArenaAwardKind kind)
{
    Award award = rewardsOf(player->arena.rank, kind);
    if (award.empty())
        return;
    // The kind changes just the wording here; the award itself was already chosen by rewardsOf.
    const bool season = kind == GameTables::ArenaSeasonAward;
    player.receiveMail({.from = "Arena Herald",
                        .title = season ? "Season rewards" : "Daily arena rewards",
                        .content = fmt::format("You held rank {} in the arena {}. Well fought!", player->arena.rank,
                                               season ? "when the season closed" : "at midnight"),
                        .award = std::move(award)});
}

/// Pays once for the days and the season that have ended since the last look, at the rank held now. A new account
/// starts counting from today.
void payRewards(Player player, const GameEvent&)
{
    // Computer players hold ranks too, but get no mail and keep no reward marks.
    if (player->isComputer())
        return;
    ArenaState& arena = player->arena;
    const std::time_t today = midnight(player.world().clock());
    const std::time_t season = arenaSeason(player.world().clock()).begin;
    // A mark of 0 means that this account was never looked at. Both marks are set without paying,
    // so the first daily mail can come after the next midnight and the first season mail once
    // another season has begun.
    if (arena.dailyRewardsUntil == 0) {
        arena.dailyRewardsUntil = today;
        arena.seasonRewardsUntil = season;
        return;
    }
    // The mark is compared, not counted down: after three days away the player gets one daily
    // mail, not three.
    if (arena.dailyRewardsUntil < today)
        mailRewards(player, GameTables::ArenaDailyAward);
    if (arena.seasonRewardsUntil < season)
        mailRewards(player, GameTables::ArenaSeasonAward);
    // The larger value is kept so that a clock set back cannot lower a mark and make the same day
    // or season pay twice.
    arena.dailyRewardsUntil = std::max(arena.dailyRewardsUntil, today);
    arena.seasonRewardsUntil = std::max(arena.seasonRewardsUntil, season);
}

void buyOffer(Request& request)
{
    const Player player = request.player();
    const auto& offers = tables().honourShopMap;
    const auto offer = offers.find(request.message.req_honourshop_buy().shop_index());
    Award goods;
    if (offer != offers.end())
        goods.add(offer->second.Item_type, offer->second.Id, offer->second.Num);
    // Goods stay empty for an unknown index as well as for an offer that gives nothing, so this
    // one check also guards the use of the iterator below.
    if (goods.empty())
        return request.refuse(kNoSuchOffer);
    if (player.charge({.honour = offer->second.Honour}) != Shortage::None)
        return request.refuse(kTooLittleHonour);

    auto& reply = *request.reply.mutable_ret_honourshop_buy();
    player.grant(goods);
    // Read after the charge and the grant, so the reply shows the final balance.
    reply.set_honour_now(player->honour);
    fill(*reply.mutable_buy_result(), goods);
}

} // namespace

void addArenaRewards(Features& features)
{
    features.when(GameEvent::EnteringGame, payRewards);
    features.on(clientall::MSG_REQ_HONOURSHOP_BUY, buyOffer);
}

} // namespace devserver
