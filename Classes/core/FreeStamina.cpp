/*
 * Compares the present minute of the local day with the window, then checks whether the last claim
 * fell into the same window. Start and end must lie on one day, because minutes are counted from
 * midnight.
 */
#include "core/FreeStamina.h"

namespace {

constexpr int kLongestNoticeMinutes = 359;

int minuteOfDay(const engine::Clock& clock, std::time_t time)
{
    const std::tm local = clock.localTime(time);
    return local.tm_hour * 60 + local.tm_min;
}

} // namespace

FreeStamina freeStaminaState(const RewardTables::S_DataGetLP& window, const engine::Clock& clock, std::time_t lastClaim)
{
    const int start = window.Start_hour * 60 + window.Start_minutes;
    const int end = window.Over_hour * 60 + window.Over_minutes;
    const int now = minuteOfDay(clock, clock.now());
    // For a start at 18:00 the notice appears from 12:01, which is 359 minutes ahead.
    if (end < now || start - now > kLongestNoticeMinutes)
        return FreeStamina::Hidden;
    if (now < start)
        return FreeStamina::Upcoming;

    // A claim in yesterday's window is at least this old.
    const std::time_t pause = (window.Start_hour - window.Over_hour + 24) * std::time_t{3600};
    const int claimed = minuteOfDay(clock, lastClaim);
    // For 12:00 to 14:00 the pause is 22 hours, so a claim at 14:00 yesterday no longer counts at
    // noon today.
    const bool taken = start <= claimed && claimed <= end && clock.now() - lastClaim < pause;
    return taken ? FreeStamina::Hidden : FreeStamina::Claimable;
}
