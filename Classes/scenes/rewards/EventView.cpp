/*
 * Builds the limited-time events dialog and keeps its open tab current. A tap on a tab reaches
 * selectTab through EventView::menuAfterTouch; selectTab refills the rows from the model and tells
 * the EventMenu child, found by its tag, which button to lock. Fresh data comes through
 * askForInfo, whose accepted answer runs refresh if the dialog still exists. While the static
 * need_refresh flag is set, update waits for the clock to pass the end of the open tab's period
 * and then sends that same request again.
 */
#include "scenes/rewards/EventView.h"

#include "engine/base/Clock.h"
#include "scenes/rewards/EventKinds.h"
#include "ui/Screen.h"

namespace {

constexpr int kMenuTag = 6;
constexpr float kTabScrollSeconds = 0.5f;
constexpr const char* kTabStrip = "popup_01_bg/popup_01_bg_0/page_ScrollView";

} // namespace

bool EventMenu::init()
{
    auto* strip = widgetAt<ScrollArea>(view_->rootWidget, kTabStrip);
    if (!strip)
        return false;
    // Width taken so far and the last button's height. Two buttons 100 wide are centred at 50 and
    // 150 and leave an inner width of 200.
    Size used;
    for (int tab = 0; tab < UserEvent::kKindCount; ++tab) {
        const std::string picture = kEventKinds[tab].tabPicture;
        Button* button = tabs_[tab] = Button::create(picture + "down.png", {}, picture + "up.png");
        button->setName(kEventKinds[tab].tabButton);
        button->setPosition({used.width + button->size().width / 2, strip->size().height / 2});
        strip->addChild(button);
        used = {used.width + button->size().width, button->size().height};
    }
    strip->setInnerSize(used);
    menuAfterTouch(tabs_[view_->tab()]);
    scheduleUpdate();
    return true;
}

void EventMenu::menuAfterTouch(Button* button)
{
    for (Button* tab : tabs_)
        fill::usable(tab, "", tab != button);
}

// A tab holds nothing but its mark, so a tab without news is emptied.
void EventMenu::update(float /*dt*/)
{
    for (int tab = 0; tab < UserEvent::kKindCount; ++tab) {
        if (GameUser::getInstance()->event_tip_counts[tab] > 0)
            fill::redDot(tabs_[tab], "", true);
        else
            tabs_[tab]->removeAllChildren();
    }
}

bool EventView::init()
{
    // The flag is static and outlives a dialog, so one left set by an earlier dialog is dropped
    // here.
    need_refresh = false;
    // The tab number indexes the menu's buttons and expiries_, so a bad one must fail before
    // either is used.
    if (tab_ < 0 || tab_ >= UserEvent::kKindCount)
        return false;
    loadDimmed("event/huodong_tip.ExportJson");
    scroll_ = widgetAt<ScrollArea>(rootWidget, "popup_01_bg/popup_01_bg/info_scroll");
    if (!scroll_)
        return false;
    bars_ = AllEventBar::List::create(this, this);
    addChild(EventMenu::show(this), 0, kMenuTag);

    onButton("x_butten_0_0", [this] { close(); });
    onButton("irow01", &EventView::scrollTabs, 0.f);
    onButton("irow02", &EventView::scrollTabs, 100.f);
    scheduleUpdate();
    getViewInfo();
    return true;
}

void EventView::askForInfo(const WeakPtr<EventView>& view)
{
    clientall request;
    request.mutable_req_onlineevent_info();
    send(clientall::MSG_REQ_ONLINEEVENT_INFO, request, [view](const clientall& reply) {
        if (view && accepted(reply, clientall::MSG_REQ_ONLINEEVENT_INFO))
            view->refresh();
    });
}

void EventView::refresh()
{
    GameUser::getInstance()->getEventList(itemList, tab_);
    bars_->showIn(scroll_);
    fill::visible(rootWidget, "empty_note", itemList.empty());
}

void EventView::menuAfterTouch(Button* button)
{
    const auto kind = std::ranges::find(kEventKinds, button->name(), &EventKindInfo::tabButton);
    if (kind == kEventKinds.end())
        GameDlg::menuAfterTouch(button);
    else
        selectTab(static_cast<int>(kind - kEventKinds.begin()), button);
}

void EventView::selectTab(int tab, Button* button)
{
    // Must come before refresh, which reads the model by tab_.
    tab_ = tab;
    refresh();
    scroll_->scrollTo(engine::ScrollEdge::Top);
    if (auto* menu = dynamic_cast<EventMenu*>(childByTag(kMenuTag)))
        menu->menuAfterTouch(button);
}

void EventView::scrollTabs(float percent)
{
    if (auto* strip = widgetAt<ScrollArea>(rootWidget, kTabStrip))
        strip->scrollToPercent(percent, kTabScrollSeconds);
}

void EventView::update(float /*dt*/)
{
    if (!need_refresh)
        return;
    // Without rows or an end there is nothing to wait for; this test also protects the front()
    // below.
    if (itemList.empty() || !UserEvent::hasEnd(tab_)) {
        need_refresh = false;
        return;
    }
    const std::time_t end = itemList.front()->block().end_time;
    const std::time_t now = engine::wallClock().now();
    if (expiries_[tab_].ask(end, now))
        getViewInfo();
    // The flag survives until the clock agrees. With an end of 1000 it stays set at 1000; at 1001
    // the request goes out and the flag is cleared in the same pass.
    if (Expiry::isBehind(end, now))
        need_refresh = false;
}

bool EventView::Expiry::ask(std::time_t end, std::time_t now)
{
    // An empty askedAbout equals no end, so a tab's first finished period passes.
    if (!isBehind(end, now) || askedAbout == end)
        return false;
    askedAbout = end;
    return true;
}
