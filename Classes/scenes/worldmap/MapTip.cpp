/*
 * Sells explores or gathers for diamonds. init copies the matching counter from the model and
 * works out the price and the purchases left; the dialog goes by these figures until it closes.
 * confirm checks the diamonds, then the purchases left, and sends the request for its kind. A
 * successful reply updates the counter in GameUser, not the copy, and closes the dialog.
 */
#include "scenes/worldmap/MapTip.h"

#include "platform/Analytics.h"
#include "scenes/worldmap/MapRules.h"
#include "ui/Screen.h"

namespace {

// The counter must be the model's own, taken by reference. The tip is null if the dialog closed
// before the reply; the purchase is still booked.
void completePurchase(GameUser::MapCounter& counter, int times, MapTip* tip)
{
    counter.times = times;
    ++counter.buy;
    prompt::notice("tips_30");
    if (tip)
        tip->close();
}

} // namespace

MapTip* MapTip::create(int kind, GameDlg* opener)
{
    MapTip* tip = kind == kExplores || kind == kGathers ? engine::create<MapTip>(kind, opener) : nullptr;
    if (tip)
        tip->openOnMainScene();
    return tip;
}

bool MapTip::init()
{
    const GameUser& user = *GameUser::getInstance();
    const GameData& data = *GameData::getInstance();
    const bool explores = kind_ == kExplores;
    loadDimmed(explores ? "map/tansuo_tishi_popup.ExportJson" : "map/zhongzhicishu_tishi_popup.ExportJson");
    counter_ = explores ? user.visit_times : user.gather_times;
    price_ = explores ? data.getBuyVisitPrice(counter_.buy) : data.getBuyGatherPrice(counter_.buy);
    // With a limit of 5 and 2 bought, 3 are left; a count above the limit gives 0 rather than a
    // negative number. Without a player or a VIP row it stays 0, and confirm sends nothing.
    if (const auto* vip = user.self_player ? data.getVIPFunction(user.self_player->vip_level) : nullptr)
        purchasesLeft_ = std::max((explores ? vip->Buy_Discovery_Num : vip->Buy_Plant_Num) - counter_.buy, 0);

    Widget* panel = widgetAt(rootWidget, "butten_tip_popup");
    fill::number(panel, "zuanshi_text_number", price_);
    fill::number(panel, "cishu_number", purchasesLeft_);
    fill::number(panel, "tili_text3", counter_.max);
    // The refill time shows only while something is missing: at 5 of 5 both widgets are hidden.
    for (const char* name : {"tilihuifu_timer_text", "tilihuifu_timer_number"})
        fill::visible(panel, name, counter_.times < counter_.max);
    update(0);
    return rootWidget != nullptr;
}

void MapTip::onEnter()
{
    GameDlg::onEnter();
    scheduleUpdate();
}

void MapTip::onExit()
{
    unscheduleUpdate();
    GameDlg::onExit();
}

void MapTip::update(float dt)
{
    // Counts down the dialog's own copy, for display only. When it starts again at 1,800 seconds,
    // neither the copy's times nor the model's is raised.
    counter_.timer -= dt;
    if (counter_.timer < 0)
        counter_.timer = worldmap::kRefillSeconds;
    fill::text(rootWidget, "tilihuifu_timer_number",
               GameData::getTimeStr(counter_.timer, GameData::HoursMinutesSeconds));
}

void MapTip::menuAfterTouch(Button* button)
{
    if (button->name() == "queding_butten")
        confirm();
    else
        close();
}

void MapTip::confirm()
{
    // Kept outside the dialog because the reply in buyExplores reports it to the analytics,
    // perhaps after the dialog has gone.
    MainSceneState::talking_buy_explore_diamond = static_cast<float>(price_);
    // Diamonds come first: a player who lacks them and has no purchases left is told of the
    // diamonds.
    if (GameUser::getInstance()->diamond < price_)
        prompt::shortfall("tips_40", {this, opener_});
    else if (purchasesLeft_ < 1)
        prompt::notice("tips_92");
    else if (kind_ == kExplores)
        buyExplores();
    else
        buyGathers();
}

void MapTip::buyExplores()
{
    clientall request;
    request.mutable_req_buy_explore_times();
    send(clientall::MSG_REQ_BUY_EXPLORE_TIMES, request, [tip = WeakPtr(this)](const clientall& reply) {
        if (!accepted(reply, clientall::MSG_REQ_BUY_EXPLORE_TIMES)) {
            prompt::notice("tips_31");
            return;
        }
        // This reply's number goes into the counter as it stands, unlike the one for gathers,
        // which must be turned round first.
        completePurchase(GameUser::getInstance()->visit_times, reply.ret_buy_explore_times().visit_times(), tip);
        TDCCItem::onUse("buy_explore_diamond", static_cast<int>(MainSceneState::talking_buy_explore_diamond));
    });
}

void MapTip::buyGathers()
{
    clientall request;
    request.mutable_req_buy_gather_times()->mutable_id()->set_id("");
    send(clientall::MSG_REQ_BUY_GATHER_TIMES, request, [tip = WeakPtr(this), opener = opener_](const clientall& reply) {
        if (!accepted(reply, clientall::MSG_REQ_BUY_GATHER_TIMES)) {
            prompt::shortfall("tips_40", {tip.get(), opener});
            return;
        }
        // The server sends the gathers used, not the gathers left.
        GameUser::MapCounter& gathers = GameUser::getInstance()->gather_times;
        // With a max of 10 and 3 gathers used, the counter gets 7.
        completePurchase(gathers, gathers.max - reply.ret_buy_gather_times().gather_times(), tip);
    });
}
