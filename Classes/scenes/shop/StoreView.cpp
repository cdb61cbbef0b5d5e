/*
 * Shows the store's changing offers, counts down to the next restock and lets the player pay for
 * an early one. setDetail() creates the list, refresh() fills it from the user model, and both
 * restock requests end in refresh() once the server accepts them. The countdown lives in the model
 * as gameshop_refresh_timer, which update() reads and resets. The confirmation dialog knows
 * nothing of the store and acts through a callback.
 */
#include "scenes/shop/StoreView.h"

#include "ui/Screen.h"

void StoreView::setDetail(float freeHeight, Vec2 origin)
{
    loadView("store/gameshop_view.ExportJson");
    GameView::setDetail(freeHeight, origin);
    if (!rootWidget)
        return;
    for (const char* name : {"pvpshop_ad", "shuaxin_frame", "Button_shuaxin"})
        setTitlePos(widgetAt(rootWidget, name), freeHeight);
    setBackPos(widgetAt(rootWidget, "doubishop_bg"), freeHeight);
    scroll_ = widgetAt<ScrollArea>(rootWidget, "doubishop_bg/doubi_roll");
    setScrollPos(scroll_, freeHeight);
    if (!scroll_)
        return;
    // The list widget is the delegate that holds the offers, and its rows need it at creation, so
    // it comes first. Until this point list_ is null and refresh() does nothing.
    list_ = engine::create<StoreList>();
    list_->rows = StoreBar::List::create(list_, this);
    list_->setAnchor({0, 0});
    list_->setEnabled(true);
    scroll_->addChild(list_);
}

void StoreView::refresh()
{
    if (!list_)
        return;
    // The model writes into the list the rows read from, so this must precede showIn().
    GameUser::getInstance()->getStoreList(list_->itemList);
    list_->rows->showIn(scroll_, StoreBar::List::Scroll::ToTop);
}

void StoreView::onEnter()
{
    GameView::onEnter();
    scheduleUpdate();
}

void StoreView::onExit()
{
    unscheduleUpdate();
    GameView::onExit();
}

// The model stops its countdown at zero and clears what a past restock time would leave, so each expiry asks once.
void StoreView::update(float)
{
    float& left = GameUser::getInstance()->gameshop_refresh_timer;
    fill::text(rootWidget, "shuaxin_frame/shuaxintime", GameData::getTimeStr(std::max(left, 0.f), 0));
    // A countdown that lands on zero exactly has run out as well.
    const bool ranOut = left < 0 || (left == 0 && shownLeft_ > 0);
    shownLeft_ = left;
    if (!ranOut)
        return;
    // Clearing both values before the request keeps the following frames from sending it again
    // while the answer is on its way.
    left = shownLeft_ = 0;
    askForOffers();
}

void StoreView::askForOffers()
{
    clientall request;
    request.mutable_req_get_gameshop_info();
    send(clientall::MSG_REQ_GET_GAMESHOP_INFO, request, whileAlive(this, [this](const clientall& reply) {
             if (accepted(reply, clientall::MSG_REQ_GET_GAMESHOP_INFO))
                 refresh();
         }));
}

void StoreView::menuAfterTouch(Button* button)
{
    if (button->name() == "Button_shuaxin")
        openRefresh();
}

void StoreView::openRefresh()
{
    // The price depends on how many early restocks have been made, so it is looked up at each
    // opening; the dialog then keeps that figure.
    const int price = GameData::getInstance()->getBuyStorePrice(GameUser::getInstance()->gameshop_refreshed_times);
    // The dialog opens on the running scene and is not a child of this view, so its callback holds
    // the view weakly and does nothing once the view is gone.
    if (StoreTips* tips = StoreTips::create(0, price, [view = WeakPtr(this)] {
            if (view)
                view->refreshEarly();
        }))
        tips->openOnRunningScene();
}

void StoreView::refreshEarly()
{
    clientall request;
    request.mutable_req_refresh_gameshop();
    send(clientall::MSG_REQ_REFRESH_GAMESHOP, request, whileAlive(this, [this](const clientall& reply) {
             if (accepted(reply, clientall::MSG_REQ_REFRESH_GAMESHOP))
                 refresh();
         }));
}

StoreTips* StoreTips::create(int kind, int price, std::function<void()> onConfirm)
{
    return kind == 0 ? engine::create<StoreTips>(kind, price, std::move(onConfirm)) : nullptr;
}

StoreTips::StoreTips(int kind, int price, std::function<void()> onConfirm)
    : kind_(kind), price_(price), onConfirm_(std::move(onConfirm))
{
}

bool StoreTips::init()
{
    loadDimmed("tip/shangdianshuaxin_tishi_popup_0.ExportJson");
    if (!rootWidget)
        return false;
    const GameData& data = *GameData::getInstance();
    // This is the size of the price table less the restocks already made: 10 steps and 3 used
    // leave 7.
    const int left = data.getBuyStoreSize() - GameUser::getInstance()->gameshop_refreshed_times;
    fill::number(rootWidget, "butten_tip_popup/zuanshi_text_number", price_);
    fill::number(rootWidget, "butten_tip_popup/tili_text2_1", left);
    // It opens on the running scene, which passes no taps on.
    wireOwnButtons();
    return true;
}

void StoreTips::menuAfterTouch(Button* button)
{
    // Every button other than the confirming one counts as a refusal.
    if (button->name() == "queding_butten")
        TrueButton();
    else
        FlaseButton();
}

void StoreTips::TrueButton()
{
    // On a shortfall the dialog stays out of the confirm path: onConfirm_ is not called, so no
    // restock is requested. A balance equal to the price is enough.
    if (GameUser::getInstance()->diamond < price_) {
        prompt::shortfall("tips_40", {this});
        return;
    }
    if (onConfirm_)
        onConfirm_();
    close();
}

void StoreTips::FlaseButton()
{
    close();
}
