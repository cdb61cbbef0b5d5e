/*
 * Sells stamina and gold. Both handlers read the price and the daily limit from the player's state
 * and the tables, leave the checking and paying to payForPurchase, and hand over the goods only
 * when it agrees.
 */
#include "devserver/features/Feature.h"
#include "devserver/features/Purchase.h"

namespace devserver {
namespace {

// The client's dialogs quote these three.
constexpr int kStaminaPerPurchase = 120;
constexpr int kGoldPerPurchase = 5000;
constexpr int kGoldPrice = 50;

void buyStamina(Request& request)
{
    const Player player = request.player();
    // A reference to today's count, which sets both the price of this purchase and how it stands
    // against the VIP level's limit.
    int& made = player->today.staminaPurchases;
    if (!payForPurchase(request, tables().getlpPrice(made), made, tables().getlpMaxTimes(player->vip)))
        return;
    player.addStamina(kStaminaPerPurchase);
    player.announce({GameEvent::StaminaBought});
    fill(*request.reply.mutable_ret_buy_lp()->mutable_lp_info(), player);
}

void buyGold(Request& request)
{
    const Player player = request.player();
    // A VIP level without a table row gets a limit of 0.
    const auto* allowance = tables().getVIPFunction(player->vip);
    if (!payForPurchase(request, kGoldPrice, player->today.goldPurchases, allowance ? allowance->Buy_Gold_Num : 0))
        return;
    player.grant({.gold = kGoldPerPurchase});
    player.announce({GameEvent::GoldBought});
}

} // namespace

void addExchange(Features& features)
{
    features.on(clientall::MSG_REQ_BUY_LP, buyStamina);
    features.on(clientall::MSG_REQ_BUY_MONEY, buyGold);
}

} // namespace devserver
