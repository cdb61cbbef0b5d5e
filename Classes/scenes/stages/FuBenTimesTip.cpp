/*
 * Sells a new round of fights at a level whose tries are used up. Opening the dialog works out the
 * price and the purchases left from today's raid record and the VIP table, and confirming sends
 * the request. On success the reply handler updates the shared raid record, closes the dialog and
 * reports the spending to analytics.
 */
#include "scenes/stages/FuBenTimesTip.h"

#include "platform/Analytics.h"
#include "ui/Screen.h"

namespace {

constexpr int kOfferZOrder = 10;

} // namespace

void FuBenTimesTip::show(const campaign::Level& level, GameDlg* opener)
{
    if (FuBenTimesTip* tip = create(level, opener))
        tip->openOnMainScene(kOfferZOrder);
}

bool FuBenTimesTip::init()
{
    loadDimmed("stage/guankatiaozhan_cishu_tishi_popup.ExportJson");
    const GameData* data = GameData::getInstance();
    const auto* today = GameUser::getInstance()->getRaidInfo(levelId_);
    const auto* vip = data->getVIPFunction(campaign::vipLevel());
    // A level without a raid record counts as not bought yet, so its price is the one for zero
    // purchases.
    const int bought = today ? today->buy_times : 0;
    const int price = data->getBuyLevelPrice(bought);
    // Kept in shared state because the reply handler reports this amount after it has raised
    // buy_times, when the table would be asked for the next price.
    MainSceneState::talking_buy_special_level_diamond = static_cast<float>(price);

    fill::number(rootWidget, "butten_tip_popup/zuanshi_text_number", price);
    // With a VIP limit of 3 and one purchase made, this shows 2.
    fill::number(rootWidget, "butten_tip_popup/tili_text2_1", (vip ? vip->Buy_normal_Dungeone_Num : 0) - bought);
    onButton("queding_butten", &FuBenTimesTip::buy);
    onButton("quxiao_butten", &GameDlg::close);
    return rootWidget != nullptr;
}

void FuBenTimesTip::buy()
{
    clientall request;
    request.mutable_req_buy_specialraid_times()->set_raid_id(levelId_);
    send(clientall::MSG_REQ_BUY_SPECIALRAID_TIMES, request,
         [tip = WeakPtr(this), opener = opener_](const clientall& reply) {
             if (!accepted(reply, clientall::MSG_REQ_BUY_SPECIALRAID_TIMES,
                           {{2, "tips_40", prompt::toShop({tip.get(), opener})},
                            {3, "tips_92", prompt::notice},
                            {4, "tips_92", prompt::notice}}))
                 return;
             // The level comes from the reply and the model is updated before the tip is looked
             // at, so a purchase also counts when the dialog was closed in the meantime.
             if (auto* today = GameUser::getInstance()->getRaidInfo(reply.ret_buy_specialraid_times().raid_id())) {
                 today->fight_times = 0;
                 ++today->buy_times;
             }
             if (tip)
                 tip->close();
             TDCCItem::onUse("buy_special_diamond",
                             static_cast<int>(MainSceneState::talking_buy_special_level_diamond));
         });
}
