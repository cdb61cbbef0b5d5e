#pragma once

#include "scenes/rewards/MissionRows.h"

/// Whether a mission or an achievement exists and has not been claimed.
template <class State>
bool isListed(const State& state)
{
    return state.row && state.row->ID > 0 && !state.award_taken;
}

/// The rows of one tab of the missions view. It lies at the origin of the view's scroll area.
template <class Row, class State>
class TaskList : public Widget, public ListDelegate<State> {
public:
    explicit TaskList(GameView* view) : list_(Row::List::create(this, view)) { addChild(list_); }
    void getListRet() override {}

protected:
    /// Builds the rows of `itemList`, and returns their height.
    float layOut(Size view) { return view.height - list_->refresh(view); }

    typename Row::List* list_;
};

/// Free stamina, the month card and the daily missions.
class DailyList : public TaskList<DailyBtn, GameUser::S_User_MissionState> {
public:
    using TaskList::TaskList;

    /// Rebuilds from the model, and returns the height of the rows.
    float rebuild(Size view);
};

/// The achievements whose prerequisite is done.
class MissionList : public TaskList<MissionBtn, GameUser::S_User_AchiveState> {
public:
    using TaskList::TaskList;

    /// Rebuilds from the model, and returns the height of the rows.
    float rebuild(Size view);
};
