/*
 * Reads the system's time and zone, or simulates them with a fixed offset, and holds the one
 * replaceable clock that `wallClock` returns.
 */
#include "engine/base/Clock.h"

#include <chrono>

namespace engine {
namespace {

const Clock* installed = nullptr;

} // namespace

double Clock::seconds() const
{
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::tm Clock::localTime(std::time_t time) const
{
    std::tm date{};
    return localtime_r(&time, &date) ? date : std::tm{};
}

std::time_t Clock::fromLocalTime(std::tm date) const
{
    // Lets `mktime` work out whether daylight saving applies.
    date.tm_isdst = -1;
    return std::mktime(&date);
}

// Shifts the time by the offset and reads it as UTC: with 28800, time 0 becomes 08:00 on 1 January
// 1970.
std::tm ManualClock::localTime(std::time_t time) const
{
    std::time_t shifted = 0;
    std::tm date{};
    if (__builtin_add_overflow(time, utcOffset_, &shifted) || !gmtime_r(&shifted, &date))
        return {};
    return date;
}

std::time_t ManualClock::fromLocalTime(std::tm date) const
{
    const std::time_t time = timegm(&date);
    return time == -1 ? -1 : time - utcOffset_;
}

const Clock& wallClock()
{
    static const Clock system;
    return installed ? *installed : system;
}

void setWallClock(const Clock* clock)
{
    installed = clock;
}

} // namespace engine
