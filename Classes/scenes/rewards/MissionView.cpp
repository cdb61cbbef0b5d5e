/*
 * Runs the two tabs of the missions view. Opening the view or tapping a tab sends a request
 * through askFor, and its answer leads to changeType, which shows one list, hides the other and
 * calls refresh to rebuild the rows. Until the first answer tab_ is kNoTab, and refresh does
 * nothing.
 */
#include "scenes/rewards/MissionView.h"

#include "ui/Screen.h"

namespace {

constexpr const char* kAchievementsButton = "misson_pagingbutten";
constexpr const char* kDailyButton = "activity_pagingbutten";

bool hasAchievementToClaim()
{
    // Decides the opening tab: achievements if one can be claimed, otherwise the daily missions.
    return std::ranges::any_of(GameUser::getInstance()->achive_states,
                               [](const auto& state) { return isListed(state) && state.completed; });
}

void setShown(Widget& list, bool shown)
{
    // Both lists lie in the same place, so the hidden one is disabled as well to keep its rows
    // from taking taps.
    list.setVisible(shown);
    list.setEnabled(shown);
}

} // namespace

void MissionView::setDetail(float freeHeight, Vec2 origin)
{
    loadView("mission/missonView.ExportJson");
    GameView::setDetail(freeHeight, origin);
    scroll_ = widgetAt<ScrollArea>(rootWidget, "misson_box_layr");
    if (!scroll_)
        return;
    // The layout ties "misson_back", the tabs and the scroll view to its edges, so they have followed the height.
    scroll_->addChild(achievements_ = engine::create<MissionList>(this));
    scroll_->addChild(daily_ = engine::create<DailyList>(this));
    setShown(*achievements_, false);
    setShown(*daily_, false);
    askFor(hasAchievementToClaim() ? kAchievements : kDaily);
}

void MissionView::menuAfterTouch(Button* button)
{
    askFor(button->name() == kAchievementsButton ? kAchievements : kDaily);
}

void MissionView::askFor(Tab tab)
{
    clientall request;
    if (tab == kAchievements)
        request.mutable_req_get_achive_info();
    else
        request.mutable_req_get_dailymission_info();
    // The tab changes when the answer arrives, not at the tap; whileAlive drops the answer if the
    // view is gone.
    send(tab == kAchievements ? clientall::MSG_REQ_GET_ACHIVE_INFO : clientall::MSG_REQ_GET_DAILYMISSION_INFO, request,
         whileAlive(this, [this, tab](const clientall&) { changeType(tab); }));
}

void MissionView::changeType(int tab)
{
    if (!scroll_)
        return;
    // Set before refresh, which chooses the list to rebuild by it.
    tab_ = tab;
    fill::usable(rootWidget, kDailyButton, tab == kAchievements);
    fill::usable(rootWidget, kAchievementsButton, tab == kDaily);
    setShown(*achievements_, tab == kAchievements);
    setShown(*daily_, tab == kDaily);
    refresh();
    scroll_->scrollTo(engine::ScrollEdge::Top);
}

void MissionView::refresh()
{
    // Only changeType sets tab_, after its check of scroll_, so past this point the scroll area
    // and both lists exist.
    if (tab_ != kAchievements && tab_ != kDaily)
        return;
    const float height =
        tab_ == kAchievements ? achievements_->rebuild(scroll_->size()) : daily_->rebuild(scroll_->size());
    scroll_->setInnerSize({scroll_->size().width, height});
    fill::visible(rootWidget, "empty_note", height <= 0);
}
