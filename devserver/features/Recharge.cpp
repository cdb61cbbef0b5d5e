// The recharge shop: the price of an offer, and the bill that the channel reports once the player has paid.

#include "devserver/features/Feature.h"
#include "pb/DesktopBill.h"

namespace devserver {
namespace {

constexpr int kNoSuchOffer = 1;
constexpr int kBoughtOut = 2;
constexpr int kUnknownBill = 1;

constexpr int kMonthCard = 103;
constexpr int kMonthCardDays = 30;
/// The price is in yuan.
constexpr int kPriceInMoney = 1;

/// The highest level whose recharge total has been reached.
int vipLevelFor(int paid)
{
    int level = 0;
    for (const auto& [vip, row] : tables().vipInfoMap)
        if (row.Consumption <= paid)
            level = std::max(level, vip);
    return level;
}

bool boughtOut(Player player, const GameTables::S_Data_shop& offer)
{
    return offer.Buy_limit > 0 && player->payment.purchases[offer.Commodity_id] >= offer.Buy_limit;
}

void tellPrice(Request& request)
{
    const int id = request.message.req_shopinfo_prize().shop_id();
    const auto* offer = tables().getShopList(id);
    if (!offer)
        return request.refuse(kNoSuchOffer);
    if (boughtOut(request.player(), *offer))
        return request.refuse(kBoughtOut);
    auto& reply = *request.reply.mutable_ret_shopinfo_prize();
    reply.set_shop_id(id);
    reply.set_prize_type(kPriceInMoney);
    reply.set_prize(offer->Price);
    reply.set_special_platform_value(0);
}

void extendMonthCard(Player player)
{
    PaymentState& payment = player->payment;
    payment.monthCardEnd = std::max(payment.monthCardEnd, midnight(player.world().clock())) + kMonthCardDays * kDay;
    clientall envelope;
    fill(*envelope.mutable_push_mooncard_info()->mutable_info(), player);
    player.push(envelope);
}

void grantFirstChargeGift(Player player)
{
    Award gift;
    for (const auto& row : tables().firGiftList)
        gift.add(row.Award_type, row.Id, row.Num);
    clientall envelope;
    *envelope.mutable_push_fircharge_award()->mutable_award() = player.grant(gift);
    player.push(envelope);
}

/// Credits the diamonds, the recharge total and what comes with the offer.
void credit(Player player, const GameTables::S_Data_shop& offer)
{
    const bool first = player->payment.paid == 0;
    PaymentState& payment = player->payment;
    payment.paid = std::min(payment.paid + offer.Diamond_Num, kLargestAmount);
    ++payment.purchases[offer.Commodity_id];
    player->vip = std::max(player->vip, vipLevelFor(payment.paid));

    player.grant({.diamonds = offer.Diamond_Num});
    clientall charged;
    fill(*charged.mutable_push_charge_success()->mutable_payment_info(), player);
    fill(*charged.mutable_push_charge_success()->mutable_treasure_info(), player);
    player.push(charged);
    if (offer.Commodity_id == kMonthCard)
        extendMonthCard(player);
    if (first)
        grantFirstChargeGift(player);
    player.announce({GameEvent::Recharged, offer.Diamond_Num});
}

// A bill counts once, however often the client reports it, and only for the offer that its amount pays for.
void updateBill(Request& request)
{
    const auto& message = request.message.req_update_billinfo();
    if (!message.has_quvo_bill())
        return request.refuse(kInvalid);
    const Player player = request.player();
    const auto bill = readDesktopBill(message.quvo_bill().bill_id());
    const auto* offer = tables().getShopList(message.quvo_bill().shopid());
    if (!bill || !offer || bill->player != std::to_string(player->id) || bill->amount != offer->Price)
        return request.refuse(kUnknownBill);
    if (player->payment.bills.insert(message.quvo_bill().bill_id()).second)
        credit(player, *offer);
}

} // namespace

void addRecharge(Features& features)
{
    features.on(clientall::MSG_REQ_SHOPINFO_PRIZE, tellPrice);
    features.on(clientall::MSG_REQ_UPDATE_BILLINFO, updateBill);
}

} // namespace devserver
