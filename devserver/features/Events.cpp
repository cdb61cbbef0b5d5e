// The eight limited-time events. Those with a period run all month, every month.

#include "core/FixedPrices.h"
#include "devserver/features/Feature.h"

#include <algorithm>

namespace devserver {
namespace {

using Rows = EventTables::S_Data_EventAllList;

constexpr int kNotQualified = 2;
constexpr int kAlreadyTaken = 3;

constexpr int kTicketOwned = 1;
constexpr int kTooFewDiamonds = 2;
constexpr int kVipTooLow = 3;
constexpr int kFundVip = 1;

/// By a request's `op_type`.
constexpr EventKind kRequestKinds[] = {DrawEvent,  ChargeEvent,      VipGift,   FlashSale,
                                       LoginEvent, DailyChargeEvent, LevelFund, VipShop};

/// A row as one player finds it.
struct Offer {
    Award award;
    // Kept apart from a missing row, because takeOffer answers the two with different codes.
    bool qualified;
    // Diamonds. It stays 0 for row types that have no cost.
    int price;
};

// The number comes from the client and is checked before it indexes the table: 0 gives DrawEvent,
// 7 gives VipShop, and -1 or 8 gives nothing.
std::optional<EventKind> kindOf(int requestKind)
{
    if (requestKind < 0 || requestKind >= std::ssize(kRequestKinds))
        return std::nullopt;
    return kRequestKinds[requestKind];
}

// Event rows keep one list per type of prize; this folds them into a single award, with gold and
// diamonds set directly.
Award awardOf(const Rows::Reward& row)
{
    Award award{.gold = row.gold, .diamonds = row.diamond};
    const auto add = [&award](int type, const auto& entries) {
        for (const auto& entry : entries)
            award.add(type, entry.id, entry.num);
    };
    add(GameTables::AwardPet, row.pets);
    add(GameTables::AwardItem, row.items);
    add(GameTables::AwardSoul, row.souls);
    add(GameTables::AwardBadge, row.badges);
    return award;
}

/// A row without a target is open to everyone.
template <class Row>
std::optional<Offer> offerIn(const std::vector<Row>& rows, int id, int Row::*target = nullptr, int reached = 0)
{
    const auto row = std::ranges::find(rows, id, &Row::sd_id);
    if (row == rows.end())
        return std::nullopt;
    // With a target, the player qualifies on reaching it exactly: a target of 7 is met by 7 but
    // not by 6.
    Offer offer{awardOf(*row), !target || *row.*target <= reached, 0};
    // Row types differ, and the price is read only from those that have a cost field. The check
    // happens at compile time, so one template covers all the lists.
    if constexpr (requires { row->cost; })
        offer.price = row->cost;
    return offer;
}

// Pairs each kind with its list, its target field and the player's figure to measure against: the
// event's own counter, the VIP level or the player's level. An id that isn't in the list gives
// nothing.
std::optional<Offer> offerOf(Player player, EventKind kind, int id)
{
    const Rows& all = tables().eventAllList;
    const int reached = player->events.progress[kind].reached;
    switch (kind) {
    case LoginEvent: return offerIn(all.leiDengLuList, id, &Rows::Event_LeiDengLu::day, reached);
    case DailyChargeEvent: return offerIn(all.dailyLeiChongList, id, &Rows::Event_Daily_LeiChong::pay_num, reached);
    case ChargeEvent: return offerIn(all.leiChongList, id, &Rows::Event_LeiChong::pay_num, reached);
    case DrawEvent: return offerIn(all.zhaoHuanList, id, &Rows::Event_ZhaoHuan::zhaohuan, reached);
    case FlashSale: return offerIn(all.miaoShaList, id);
    case VipGift: return offerIn(all.vipAwardList, id, &Rows::Event_VIPAward::vip, player->vip);
    case LevelFund:
        // Without the ticket the figure is -1, so a row asking for level 0 or more stays out of
        // reach while the offer is still found. takeOffer then answers "not qualified" rather than
        // "invalid".
        return offerIn(all.levelUpList, id, &Rows::Event_Level_Up::Level,
                       player->events.fundBought ? player->level : -1);
    case VipShop: return offerIn(all.vipShopList, id, &Rows::Event_Vip_Shop::vip, player->vip);
    }
    return std::nullopt;
}

void describeEvents(Request& request)
{
    fill(*request.reply.mutable_ret_onlineevent_info()->mutable_onlineevnet_info(), request.player());
}

// The order of checks matters: the charge comes last, after the row is known to exist, to be
// untaken and to be within reach, so no other refusal can follow a payment.
void takeOffer(Request& request)
{
    const Player player = request.player();
    const int id = request.message.req_onlineevent_op().op_index();
    const auto kind = kindOf(request.message.req_onlineevent_op().op_type());
    const auto offer = kind ? offerOf(player, *kind, id) : std::nullopt;
    if (!offer)
        return request.refuse(kInvalid);
    // Taken ids are kept per kind, so the same id in two events counts as two offers.
    if (player->events.progress[*kind].taken.contains(id))
        return request.refuse(kAlreadyTaken);
    // The client has no prompt of its own for a price that is too high.
    if (!offer->qualified || player.charge({.diamonds = offer->price}) != Shortage::None)
        return request.refuse(kNotQualified);
    // The mark is set once the charge has succeeded; a player who was too poor can try again.
    player->events.progress[*kind].taken.insert(id);

    auto& reply = *request.reply.mutable_ret_onlineevent_op();
    *reply.mutable_award() = player.grant(offer->award);
    // Both parts are filled after the grant, so they show the offer as taken and the new balances.
    fill(*reply.mutable_onlineevnet_info(), player);
    fill(*reply.mutable_treasure_info(), player);
}

void buyTicket(Request& request)
{
    const Player player = request.player();
    // An unknown event type gives an empty optional, which also differs from LevelFund, so it is
    // refused here too.
    if (kindOf(request.message.req_buy_event_ticket().event_type()) != LevelFund)
        return request.refuse(kInvalid);
    if (player->events.fundBought)
        return request.refuse(kTicketOwned);
    if (player->vip < kFundVip)
        return request.refuse(kVipTooLow);
    // Paying is the last check: a player who owns the ticket or has too low a VIP level is turned
    // away uncharged.
    if (player.charge({.diamonds = kFundTicketPrice}) != Shortage::None)
        return request.refuse(kTooFewDiamonds);
    player->events.fundBought = true;
}

// Makes a listener that remembers its kind, so one body serves every counter registered below.
World::Listener countTowards(EventKind kind)
{
    return [kind](Player player, const GameEvent& event) {
        int& reached = player->events.progress[kind].reached;
        // The sum stops at kLargestAmount and can't overflow: with 5 left to the limit, an event
        // of 30 adds 5.
        reached += std::min(event.count, kLargestAmount - reached);
    };
}

} // namespace

void addEvents(Features& features)
{
    features.on(clientall::MSG_REQ_ONLINEEVENT_INFO, describeEvents);
    features.on(clientall::MSG_REQ_ONLINEEVENT_OP, takeOffer);
    features.on(clientall::MSG_REQ_BUY_EVENT_TICKET, buyTicket);
    features.when(GameEvent::LoginDay, countTowards(LoginEvent));
    features.when(GameEvent::EggsDrawn, countTowards(DrawEvent));
    // One recharge feeds two counters, the running one and the daily one, which takeOffer reads
    // independently.
    features.when(GameEvent::Recharged, countTowards(ChargeEvent));
    features.when(GameEvent::Recharged, countTowards(DailyChargeEvent));
}

} // namespace devserver
