/*
 * Runs the recharge shop from layout to paid bill. setDetail() prepares the window and must come
 * before refresh(), which builds the scrolled content once and then only updates it; update()
 * compares the model with what is shown in every frame. A purchase is a chain: a button name
 * becomes a shop id, buy_shop() asks for the price, onPrice() keeps the answer in pending_, and
 * QuDaoBuy_Info() opens the channel's payment from it. The result comes back to a free function,
 * so the order id and shop id travel in statics.
 */
#include "scenes/shop/NewShopView.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "platform/Analytics.h"
#include "platform/QuvoSdk.h"
#include "platform/Settings.h"
#include "scenes/login/ChannelLogin.h"
#include "scenes/shop/CDKEY_act.h"
#include "scenes/shop/VIP_details.h"
#include "ui/Screen.h"

#include <algorithm>

namespace {

struct OfferButton {
    std::string_view button;
    int shopId;
};

// The names come from two layouts but share one table, so they must stay unique across both. Ids
// must not be 0, which shopIdOf() returns for a name it does not find.
constexpr OfferButton kOffers[] = {
    {"shouchong_butten01", 100}, {"shouchong_butten02", 101}, {"shouchong_butten03", 102}, {"Button_11", 103},
    {"chongzhi_butten00", 104},  {"chongzhi_butten01", 105},  {"chongzhi_butten02", 106},  {"chongzhi_bar03", 107},
    {"chongzhi_butten04", 108},  {"chongzhi_butten05", 109},
};

/// The first-charge offers and the covers that hide them once bought.
constexpr std::pair<int, const char*> kCovers[] = {
    {100, "shouwan_zhezhao01"},
    {101, "shouwan_zhezhao02"},
    {102, "shouwan_zhezhao03"},
};

constexpr const char* kNotifyPath = "/samples/PayCallbackService.php";
constexpr bool kPayLandscape = true;
// The analytics call in QuDaoBuy_Info() multiplies the price by its own 10, so a price of 30 is
// reported as 300 diamonds. A new rate has to be set in both places.
constexpr const char* kDiamondsPerYuan = "10";

/// The recharge total that reaches the next VIP level; 0 when the table has no row.
int nextTarget(int vipLevel)
{
    const auto* row = GameData::getInstance()->getVIPData(vipLevel + 1);
    return row ? row->Consumption : 0;
}

} // namespace

int NewShopView::shopIdOf(std::string_view button)
{
    const auto* offer = std::ranges::find(kOffers, button, &OfferButton::button);
    return offer == std::end(kOffers) ? 0 : offer->shopId;
}

std::string NewShopView::orderId(int playerId, long long seconds)
{
    // Player 12 at second 1700000000 gets "121700000000". Two orders of one player within the same
    // second would get the same id.
    return std::to_string(playerId) + std::to_string(seconds);
}

void NewShopView::setDetail(float freeHeight, Vec2 origin)
{
    loadView("NewShop/shop_view.ExportJson");
    GameView::setDetail(freeHeight, origin);
    if (!rootWidget)
        return;
    // The side menu takes the left of the window, so the glow stays in the middle of the free area.
    setTitlePos(widgetAt(rootWidget, "shop_bg"), freeHeight, 900);
    setTitlePos(widgetAt(rootWidget, "up_bar"), freeHeight);
    scroll_ = widgetAt<ScrollArea>(rootWidget, "ScrollView_10");
    setScrollPos(scroll_, freeHeight);
    // refresh() puts its own two layouts in here, so whatever the layout file placed in the area
    // goes first.
    if (scroll_)
        scroll_->removeAllChildren();
}

void NewShopView::refresh()
{
    if (!scroll_)
        return;
    // Only the first call builds the content; later calls go straight to the numbers and covers,
    // so nothing is added to the scroll area twice.
    if (!firstCharge_) {
        firstCharge_ = loadControls("NewShop/shop_shouchong.ExportJson");
        rechargeList_ = loadControls("NewShop/shoplist_butten.ExportJson");
        if (!firstCharge_ || !rechargeList_)
            return;
        const float view = scroll_->size().height;
        const float stacked = firstCharge_->size().height + rechargeList_->size().height;
        // The inner height is the larger of the window and the stacked layouts. With a view of 600
        // and layouts of 400 and 500 it is 900; with layouts of 200 and 300 it stays 600.
        const float inner = view + std::max(stacked - view, 0.f);
        scroll_->setInnerSize({scroll_->size().width, inner});
        // With the anchor at the top left, a layout's y is its upper edge. In an inner height of
        // 900 the first layout hangs from 900 and, being 400 high, leaves the second to start at
        // 500.
        for (Widget* layout : {firstCharge_, rechargeList_})
            layout->setAnchor({0, 1});
        firstCharge_->setPosition({0, inner});
        rechargeList_->setPosition({0, inner - firstCharge_->size().height});
        scroll_->addChild(firstCharge_);
        scroll_->addChild(rechargeList_);
        allMenuSetDelegate(firstCharge_);
        allMenuSetDelegate(rechargeList_);
        scroll_->scrollTo(engine::ScrollEdge::Top);
    }
    fill::number(rechargeList_, "Image_10/kelingtianshu_shuzi", GameUser::getInstance()->mooncard_left_days);
    refresh_info();
    coverBoughtOffers();
}

void NewShopView::refresh_info()
{
    const GameUser& user = *GameUser::getInstance();
    const int vip = user.self_player ? user.self_player->vip_level : 0;
    // update() compares this with the model's total to decide whether the bar needs drawing again,
    // so it has to be set whenever the bar is.
    shownTotal_ = user.self_player ? user.self_player->pay_num : 0;
    const int target = nextTarget(vip);
    Widget* bar = widgetAt(rootWidget, "up_bar");
    fill::picture(bar, "vip_dangqian", fmt::format("vip_view/vip{}_butten.png", vip));
    fill::number(bar, "exp_shuzi_qian", shownTotal_);
    fill::number(bar, "exp_shuzi_hou", target);
    // The bar takes a whole percentage: 250 paid towards 1000 gives 25. A target of 0 means there
    // is no next level in the table, and the check also keeps the division from failing.
    fill::bar(bar, "exp_tiao02", target > 0 ? shownTotal_ * 100 / target : 0);
}

void NewShopView::onEnter()
{
    GameView::onEnter();
    scheduleUpdate();
}

void NewShopView::onExit()
{
    unscheduleUpdate();
    GameView::onExit();
}

void NewShopView::update(float)
{
    // The bar is redrawn only when the total has changed, while the covers and the month card's
    // days are looked at in every frame.
    const GameUser& user = *GameUser::getInstance();
    if (user.self_player && user.self_player->pay_num != shownTotal_)
        refresh_info();
    coverBoughtOffers();
    // A month card bought here arrives while the shop is open.
    fill::number(rechargeList_, "Image_10/kelingtianshu_shuzi", user.mooncard_left_days);
}

void NewShopView::coverBoughtOffers()
{
    if (!firstCharge_)
        return;
    const auto& bought = GameUser::getInstance()->rmbshop_times;
    for (const auto& [shopId, cover] : kCovers) {
        // An offer with no entry and one with a count of 0 both remain open.
        const auto entry = bought.find(shopId);
        if (entry == bought.end() || entry->second < 1)
            continue;
        // This runs in every frame, so a cover that already shows is left alone. Covers are only
        // ever switched on here.
        if (Widget* shade = widgetAt(firstCharge_, fmt::format("shouchong_bg/{}", cover));
            shade && !shade->isVisible()) {
            shade->setVisible(true);
            shade->setTouchable(true);
        }
    }
}

void NewShopView::menuAfterTouch(Button* button)
{
    const std::string& name = button->name();
    if (name == "libao_butten")
        CDKEY_act::show();
    else if (name == "tequan_butten")
        VIP_details::show();
    else if (name == "back_butten")
        screenLinks().popView();
    else if (const int shopId = shopIdOf(name))
        buy_shop(shopId);
}

void NewShopView::buy_shop(int shopId)
{
    clientall request;
    request.mutable_req_shopinfo_prize()->set_shop_id(shopId);
    request.mutable_req_shopinfo_prize()->set_prize_type(1);
    send(clientall::MSG_REQ_SHOPINFO_PRIZE, request, whileAlive(this, &NewShopView::onPrice));
}

void NewShopView::onPrice(const clientall& reply)
{
    // An unset protobuf message reads as its default instance, so taking the reference before the
    // check is valid. A reply without the field then logs isok as 0, although it counts as a
    // failure.
    const auto& answer = reply.ret_shopinfo_prize();
    if (!reply.has_ret_shopinfo_prize() || answer.isok() != 0) {
        engine::log("server shopinfo fail , isok = {}", answer.isok());
        return;
    }
    // QuDaoBuy_Info() takes the offer and price from here, so this must be filled before the call.
    pending_ = {answer.shop_id(), answer.prize_type(), answer.prize(), answer.special_platform_value()};
    QuDaoBuy_Info();
}

void NewShopView::QuDaoBuy_Info()
{
    const auto* offer = GameData::getInstance()->getShopList(pending_.shopId);
    if (!offer) {
        engine::log("shop == nullptr , shopid = {} ", pending_.shopId);
        return;
    }
    const GameUser& user = *GameUser::getInstance();
    const UserPlayer* self = user.self_player.get();
    const int playerId = self ? self->id : 0;
    // The order id and, below, the shop id are set before pay() because pay_callback() has no
    // parameter for either and reads them from these statics.
    GameUser::TalkingOrderId = orderId(playerId, static_cast<long long>(engine::wallClock().now()));
    const double price = pending_.price;
    TDCCVirtualCurrency::onChargeRequest(GameUser::TalkingOrderId, offer->NAME, price, "CNY", price * 10, "AliPay");
    QuvoSdk::s_shop_id = pending_.shopId;

    const std::string id = std::to_string(playerId);
    const std::string level = std::to_string(self ? self->level : 0);
    const std::string notify = settings().paymentAddress + kNotifyPath;
    quvogamesdk::CQuvoGameSdk::pay(kPayLandscape, static_cast<float>(pending_.price), QuvoSdk::s_serverid, id.c_str(),
                                   self ? self->name.c_str() : "", level.c_str(), "", notify.c_str(), kDiamondsPerYuan,
                                   QuvoSdkCallback::pay_callback);
}

// The bill id is the channel's receipt, so it stays out of the log.
void QuvoSdkCallback::pay_callback(int code, const char* bill, float amount, int way, const char* wayName)
{
    engine::log("received order_callback: code={}", code);
    if (code != quvogamesdk::kSuccess)
        return;
    engine::log("order {} of offer {}: {:.2f} paid by way {} ({})", GameUser::TalkingOrderId, QuvoSdk::s_shop_id,
                amount, way, wayName ? wayName : "");
    // The report carries only the bill id and the shop id; the amount and the way of payment go no
    // further than the log.
    clientall request;
    auto& sent = *request.mutable_req_update_billinfo()->mutable_quvo_bill();
    sent.set_bill_id(bill ? bill : "");
    sent.set_shopid(QuvoSdk::s_shop_id);
    send(clientall::MSG_REQ_UPDATE_BILLINFO, request, onBillUpdated);
}
