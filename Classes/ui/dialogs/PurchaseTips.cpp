/*
 * Offers stamina and gold for diamonds and sends the purchase to the server. StaminaTip checks the
 * remaining purchases itself, closes as soon as the request is sent, and leaves the reply handler
 * to work without it. BuyGoldTip stays open after sending and closes when the server accepts. On
 * success both go through reportPurchase, with the price read from MainSceneState; refusals are
 * matched by the Refused codes.
 */
#include "ui/dialogs/PurchaseTips.h"

#include "platform/Analytics.h"
#include "ui/Screen.h"

namespace {

enum Refused { kTooFewDiamonds = 2, kNoPurchasesLeft = 3, kNotAllowed = 4 };

int ownVipLevel()
{
    const PlayerPtr& player = GameUser::getInstance()->self_player;
    return player ? player->vip_level : 0;
}

void reportPurchase(const std::string& item, float diamonds)
{
    prompt::notice("tips_30");
    TDCCItem::onUse(item, static_cast<int>(diamonds));
}

} // namespace

void StaminaTip::show(GameDlg* opener)
{
    if (auto* tip = engine::create<StaminaTip>(opener))
        tip->openOnRunningScene();
}

bool StaminaTip::init()
{
    const GameUser& user = *GameUser::getInstance();
    const int price = GameData::getInstance()->getlpPrice(user.buy_lp_times);
    // Kept outside the tip because the reply handler reads it after the tip has closed.
    MainSceneState::talking_buy_stamina_diamond = static_cast<float>(price);
    // With 6 purchases allowed and 2 made, 4 are left; at 0 or below, buy shows a prompt instead
    // of sending.
    purchasesLeft_ = GameData::getInstance()->getlpMaxTimes(ownVipLevel()) - user.buy_lp_times;

    loadQuestion("tip/tiligoumai_tishi_popup.ExportJson");
    onButton("queding_butten", &StaminaTip::buy);

    Widget* panel = widgetAt(rootWidget, "butten_tip_popup");
    fill::number(panel, "zuanshi_text_number", price);
    fill::number(panel, "cishu_number", purchasesLeft_);
    const bool belowMax = user.live_point < user.live_point_max;
    fill::visible(panel, "tilihuifu_timer_text", belowMax);
    fill::visible(panel, "tilihuifu_timer_number", belowMax);
    // Fills the countdown at once rather than at the first frame update.
    update(0);
    scheduleUpdate();
    return rootWidget != nullptr;
}

void StaminaTip::update(float /*dt*/)
{
    const GameUser* user = GameUser::current();
    const int seconds = user ? static_cast<int>(user->live_point_timer) : 0;
    // 3725 seconds become 1, 2 and 5, that is 1 hour, 2 minutes and 5 seconds.
    fill::text(rootWidget, "tilihuifu_timer_number",
               engine::formatNumbers("%d:%d:%d", seconds / 3600, seconds % 3600 / 60, seconds % 60));
}

void StaminaTip::buy()
{
    if (purchasesLeft_ <= 0) {
        prompt::fading("tips_92");
        return;
    }
    clientall request;
    request.mutable_req_buy_lp();
    // The tip is gone by the reply; the dialog that offered it may still stand.
    send(clientall::MSG_REQ_BUY_LP, request, [opener = opener_](const clientall& reply) {
        if (accepted(reply, clientall::MSG_REQ_BUY_LP,
                     {{kTooFewDiamonds, "tips_40", prompt::toShop({opener})}, {kNoPurchasesLeft, "tips_92"}}))
            reportPurchase("buy_stamina_diamond", MainSceneState::talking_buy_stamina_diamond);
    });
    close();
}

void BuyGoldTip::show()
{
    if (auto* tip = engine::create<BuyGoldTip>())
        tip->openOnMainScene();
}

bool BuyGoldTip::init()
{
    loadView("tip/gold_buy_tishi_popup.ExportJson", true);
    const auto* allowance = GameData::getInstance()->getVIPFunction(ownVipLevel());
    // A missing VIP row counts as 0 purchases allowed.
    fill::number(rootWidget, "butten_tip_popup/gold_text_time",
                 (allowance ? allowance->Buy_Gold_Num : 0) - GameUser::getInstance()->buy_money_times);
    return rootWidget != nullptr;
}

void BuyGoldTip::menuAfterTouch(Button* button)
{
    // OK leaves the closing to the reply handler; any other button closes at once.
    if (button && button->name() == "queding_butten")
        buy();
    else
        close();
}

void BuyGoldTip::buy()
{
    clientall request;
    request.mutable_req_buy_money();
    // The tip may be closed before the reply; a successful purchase is reported even then.
    send(clientall::MSG_REQ_BUY_MONEY, request, [tip = WeakPtr(this)](const clientall& reply) {
        if (!accepted(reply, clientall::MSG_REQ_BUY_MONEY,
                      {{kTooFewDiamonds, "tips_40", prompt::toShop({tip.get()})},
                       {kNoPurchasesLeft, "tips_92", prompt::notice},
                       {kNotAllowed, "tips_92", prompt::notice}}))
            return;
        reportPurchase("buy_gold_diamond", MainSceneState::talking_buy_gold_diamond);
        if (tip)
            tip->close();
    });
}
