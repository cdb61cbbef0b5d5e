#pragma once

#include "pb/Forward.h"
#include "ui/GameView.h"

/// The recharge shop: the first-charge offers, the month card and the diamonds, bought for real money through the
/// channel's payment, with the VIP bar above them. The server names every price and credits every bill.
class NewShopView : public GameView {
public:
    static NewShopView* create() { return engine::create<NewShopView>(); }

    void setDetail(float freeHeight, Vec2 origin) override;
    void refresh() override;
    void menuAfterTouch(Button* button) override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    virtual void getListRet() {}
    /// Asks the server for the offer's price; the channel's payment opens on its answer.
    virtual void buy_shop(int shopId);

    void refresh_info();
    /// Opens the channel's payment for the offer whose price the server has named.
    void QuDaoBuy_Info();

    /// The offer that a button of the two layouts buys; 0 for any other name.
    static int shopIdOf(std::string_view button);
    /// The player id followed by the epoch seconds, with no separator.
    static std::string orderId(int playerId, long long seconds);

private:
    struct Pending {
        int shopId = 0;
        int priceType = 0;
        int price = 0;
        int channelValue = 0;
    };

    void onPrice(const clientpackage::clientall& reply);
    void coverBoughtOffers();

    Widget* firstCharge_ = nullptr;
    Widget* rechargeList_ = nullptr;
    ScrollArea* scroll_ = nullptr;
    int shownTotal_ = 0;
    Pending pending_;
};

namespace QuvoSdkCallback {

/// The channel's payment result; a paid bill is reported to the server.
void pay_callback(int code, const char* bill, float amount, int way, const char* wayName);

} // namespace QuvoSdkCallback
