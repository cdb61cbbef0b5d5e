#pragma once

#include "engine/base/Clock.h"

#include <ctime>

/// The server's calendar, in the clock's local time.
namespace devserver {

constexpr std::time_t kDay = engine::kSecondsPerDay;

/// From `begin` up to, and without, `end`.
struct Period {
    std::time_t begin = 0;
    std::time_t end = 0;

    bool contains(std::time_t time) const { return begin <= time && time < end; }
};

/// The midnight that begins the day `days` from today.
std::time_t midnight(const engine::Clock& clock, int days = 0);

/// The limited-time events and the sign-in calendar run by the month.
Period thisMonth(const engine::Clock& clock);
/// This month and the next one together.
Period thisMonthAndNext(const engine::Clock& clock);

/// The towers take turns, a week each from Tuesday to Sunday. This is a tower's period of this week, or else its next.
Period towerPeriod(const engine::Clock& clock, int tower);

/// Arena seasons last two weeks.
Period arenaSeason(const engine::Clock& clock);

} // namespace devserver
