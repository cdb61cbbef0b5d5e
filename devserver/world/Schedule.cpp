/*
 * Turns the clock's local date into the periods by which content opens and closes. Each function
 * works out whole days relative to today and lets dayStart turn them into times, so boundaries
 * fall on local midnights. Towers and arena seasons count from one fixed Monday, so no start date
 * has to be stored.
 */
#include "devserver/world/Schedule.h"

#include "devserver/Rules.h"
#include "engine/base/Clock.h"

#include <algorithm>
#include <chrono>
#include <set>

namespace devserver {
namespace {

constexpr int kWeek = 7;
constexpr int kTowerRestDays = 1;

// Callers pass days and months outside the calendar's range, such as day 0 or month 12, and rely
// on fromLocalTime to carry them over.
std::time_t dayStart(const engine::Clock& clock, int year, int month, int day)
{
    return clock.fromLocalTime({.tm_mday = day, .tm_mon = month, .tm_year = year});
}

/// How far today is into a cycle of that many days. Every cycle of whole weeks starts on a Monday.
int dayOfCycle(const engine::Clock& clock, int length)
{
    using namespace std::chrono;
    // Counting calendar dates rather than seconds keeps the result whole when a local day is not
    // 24 hours long. 1 January 1970 gives 3, a Thursday.
    const std::tm today = clock.localTime(clock.now());
    const sys_days date = year{today.tm_year + 1900} / (today.tm_mon + 1) / today.tm_mday;
    return static_cast<int>((date - sys_days{1969y / December / 29}).count() % length);
}

} // namespace

std::time_t midnight(const engine::Clock& clock, int days)
{
    const std::tm today = clock.localTime(clock.now());
    return dayStart(clock, today.tm_year, today.tm_mon, today.tm_mday + days);
}

Period thisMonth(const engine::Clock& clock)
{
    const std::tm today = clock.localTime(clock.now());
    return {dayStart(clock, today.tm_year, today.tm_mon, 1), dayStart(clock, today.tm_year, today.tm_mon + 1, 1)};
}

Period thisMonthAndNext(const engine::Clock& clock)
{
    const std::tm today = clock.localTime(clock.now());
    return {dayStart(clock, today.tm_year, today.tm_mon, 1), dayStart(clock, today.tm_year, today.tm_mon + 2, 1)};
}

Period towerPeriod(const engine::Clock& clock, int tower)
{
    // The set sorts the layers and drops duplicates, so a tower's place in it is its week in the
    // cycle.
    std::set<int> towers;
    for (const auto& row : tables().pagodaList)
        towers.insert(row.Layer_1);
    if (!towers.contains(tower))
        return {};

    const int cycle = kWeek * static_cast<int>(towers.size());
    int opensIn =
        kWeek * static_cast<int>(std::distance(towers.begin(), towers.find(tower))) - dayOfCycle(clock, cycle);
    // With 3 towers on day 8, the first tower gets 0 - 8 = -8. Its week is over, so 21 is added:
    // it opens in 14 days and closes in 20.
    if (opensIn <= -kWeek)
        opensIn += cycle;
    return {midnight(clock, opensIn + kTowerRestDays), midnight(clock, opensIn + kWeek)};
}

Period arenaSeason(const engine::Clock& clock)
{
    const int day = dayOfCycle(clock, 2 * kWeek);
    return {midnight(clock, -day), midnight(clock, 2 * kWeek - day)};
}

} // namespace devserver
