#include "core/GameData.h"
#include "engine/base/Clock.h"
#include "scenes/social/MailView.h"
#include "scenes/social/UserLevelup.h"
#include "ui/GameView.h"

#include <map>
#include <set>

#include <gtest/gtest.h>

namespace {

std::time_t localTime(int year, int month, int day, int hour)
{
    std::tm date{};
    date.tm_year = year - 1900;
    date.tm_mon = month - 1;
    date.tm_mday = day;
    date.tm_hour = hour;
    return engine::wallClock().fromLocalTime(date);
}

TEST(Mail, DaysLeftCountLocalCalendarDays)
{
    struct Case {
        std::time_t sent;
        std::time_t seen;
        int left;
    };
    const Case cases[] = {
        {localTime(2025, 3, 28, 23), localTime(2025, 4, 2, 0), 25},
        {localTime(2025, 3, 12, 0), localTime(2025, 3, 12, 23), 30},
        {localTime(2025, 3, 12, 23), localTime(2025, 3, 13, 0), 29},
        {localTime(2024, 12, 31, 12), localTime(2025, 1, 30, 12), 0},
    };
    for (const Case& each : cases)
        EXPECT_EQ(MailBar_recvlp::daysLeft(each.sent, each.seen), each.left);
}

// The table may announce any number of features at a level, and every number needs its layout.
TEST(UserLevelup, EachCountOfFeatureRowsThatTheTableHasHasALayout)
{
    std::map<int, std::size_t> perLevel;
    for (const auto& row : GameData::getInstance()->userLevelupList)
        ++perLevel[row.lv];
    std::set<std::size_t> counts{0};
    for (const auto& [level, rows] : perLevel)
        counts.insert(rows);
    for (const std::size_t rows : counts)
        EXPECT_NE(loadControls(UserLevelup::layoutFor(rows)), nullptr) << rows;
}

} // namespace
