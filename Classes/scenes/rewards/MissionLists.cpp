/*
 * Fills the two lists of the missions view from the player model. Each rebuild empties itemList,
 * appends the rows that may be shown, completed missions or achievements first, and returns the
 * height that layOut reports.
 */
#include "scenes/rewards/MissionLists.h"

#include "scenes/main/MainScene.h"

namespace {

using Daily = GameUser::S_User_MissionState;
using Achievement = GameUser::S_User_AchiveState;

constexpr int kGuidedAchievement = 1;
constexpr int kLastGuidedLevel = 4;

/// Appends the wanted states. A completed one changes places with the first unfinished one, so only the completed
/// keep their order.
template <class State, class Wanted>
void appendCompletedFirst(std::vector<State>& rows, const std::vector<State>& states, Wanted wanted)
{
    // Starts behind the rows already present, so these keep their place. Unfinished A and B
    // followed by completed C become C, B, A.
    std::size_t firstUnfinished = rows.size();
    for (const State& state : states) {
        if (!wanted(state))
            continue;
        rows.push_back(state);
        if (state.completed)
            std::swap(rows[firstUnfinished++], rows.back());
    }
}

bool isUnlocked(const Achievement& state)
{
    const auto& all = GameUser::getInstance()->achive_states;
    const int before = state.row->PREPOSE;
    // PREPOSE counts positions in achive_states from 1: a 3 looks at all[2]. Below 1 there is no
    // prerequisite, and one past the end keeps the achievement locked.
    return before < 1 || (before <= std::ssize(all) && all[before - 1].completed);
}

} // namespace

float DailyList::rebuild(Size view)
{
    const GameUser& user = *GameUser::getInstance();
    itemList.clear();
    // For this kind, progress carries the window's index, which DailyBtn::create uses to find the
    // window.
    for (int window = 0; window < std::ssize(GameData::getInstance()->getLPList); ++window)
        itemList.push_back({.progress = window, .kind = Daily::kFreeStamina});
    if (user.mooncard_can_get || user.mooncard_left_days == 0)
        itemList.push_back({.kind = Daily::kMonthCard});
    appendCompletedFirst(itemList, user.mission_states, isListed<Daily>);
    return layOut(view);
}

float MissionList::rebuild(Size view)
{
    const GameUser& user = *GameUser::getInstance();
    itemList.clear();
    appendCompletedFirst(itemList, user.achive_states,
                         [](const Achievement& state) { return isListed(state) && isUnlocked(state); });
    const float height = layOut(view);

    // The rows searched here are those that layOut has just built.
    if (user.self_player && user.self_player->level <= kLastGuidedLevel)
        for (MissionBtn* row : list_->rows)
            if (row->id() == kGuidedAchievement)
                MainScene::guide_mission_bottom = row;
    return height;
}
