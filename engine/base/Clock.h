#pragma once

#include <ctime>

namespace engine {

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
inline constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

/// The one source of wall-clock time, time zone and random seeds. This base reads the system's.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since the epoch, with their fraction.
    virtual double seconds() const;

    /// The local calendar date; all zero for a time that the calendar cannot hold.
    virtual std::tm localTime(std::time_t time) const;

    /// The time of a local calendar date, whose fields may overflow into each other; -1 when there is none.
    virtual std::time_t fromLocalTime(std::tm date) const;

    virtual long seed() const { return now(); }

    std::time_t now() const { return static_cast<std::time_t>(seconds()); }
};

/// A clock in a fixed time zone that moves only when told to.
class ManualClock : public Clock {
public:
    /// Wednesday, 12 March 2025, 10:00 at UTC+8.
    static constexpr std::time_t kDefaultStart = 1'741'744'800;

    explicit ManualClock(std::time_t start = kDefaultStart, int utcOffsetSeconds = 8 * kSecondsPerHour)
        : seconds_(static_cast<double>(start)), utcOffset_(utcOffsetSeconds)
    {
    }

    void advance(double elapsed) { seconds_ += elapsed; }
    void set(std::time_t time) { seconds_ = static_cast<double>(time); }
    void setSeed(long seed) { seed_ = seed; }

    double seconds() const override { return seconds_; }
    std::tm localTime(std::time_t time) const override;
    std::time_t fromLocalTime(std::tm date) const override;
    long seed() const override { return seed_; }

private:
    double seconds_;
    int utcOffset_;
    long seed_ = 1;
};

const Clock& wallClock();

/// The caller keeps the clock alive while it is installed; null restores the system's.
void setWallClock(const Clock* clock);

} // namespace engine
