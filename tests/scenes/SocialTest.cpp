#include "core/GameData.h"
#include "engine/base/Clock.h"
#include "pb/client.pb.h"
#include "scenes/rewards/EventView.h"
#include "scenes/social/MailView.h"
#include "scenes/social/UserLevelup.h"
#include "ui/GameView.h"

#include <map>
#include <set>

#include <gmock/gmock.h>
#include <google/protobuf/text_format.h>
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

// A period is asked about once, when the clock has its end surely behind: an answer from its last second could still
// hold the old period, and one that brings it again is not asked about a second time. A new period has its own end.
TEST(Events, AnExpiredPeriodIsAskedAboutOnceAfterItsEnd)
{
    struct Look {
        std::time_t end;
        std::time_t now;
        bool asks;
    };
    const std::vector<std::vector<Look>> cases = {
        {{100, 99, false}, {100, 100, false}, {100, 101, true}, {100, 102, false}, {100, 500, false}},
        {{100, 5000, true}, {100, 5001, false}},
        {{100, 101, true}, {200, 150, false}, {200, 201, true}, {200, 202, false}},
    };
    for (const auto& looks : cases) {
        EventView::Expiry expiry;
        for (const Look& look : looks)
            EXPECT_EQ(expiry.ask(look.end, look.now), look.asks) << look.end << " at " << look.now;
    }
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
        // Hostile sending times: one long past, one in 2038 seen in 2026.
        {localTime(2020, 1, 1, 12), localTime(2025, 1, 30, 12), 0},
        {localTime(2038, 3, 1, 12), localTime(2026, 12, 29, 12), 30},
    };
    for (const Case& each : cases)
        EXPECT_EQ(MailBar_recvlp::daysLeft(each.sent, each.seen), each.left);
}

// One mail's claim shows its stacks as they came; a claim of all adds up the stacks of one item. Honour shows,
// pieces do not.
TEST(Mail, AClaimOfAllAddsUpTheStacksOfEachItem)
{
    clientpackage::award_given given;
    ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(
        "money: 5 honour: 7 items { id: 21 num: 1 } items { id: 22 num: 4 } items { id: 21 num: 2 } "
        "pieces { id: 3 num: 9 } chips { id: 4 num: 5 }",
        &given));
    const auto stacks = [](const RewardDlg::S_REWARD_VALUE& value) {
        std::vector<std::pair<int, int>> shown;
        shown.reserve(value.items.size());
        for (const auto& item : value.items)
            shown.emplace_back(item.id, item.count);
        return shown;
    };
    using testing::ElementsAre;
    using testing::Pair;
    const RewardDlg::S_REWARD_VALUE one = MailView::rewardOf(given, false);
    EXPECT_THAT(stacks(one), ElementsAre(Pair(21, 1), Pair(22, 4), Pair(21, 2)));
    const RewardDlg::S_REWARD_VALUE all = MailView::rewardOf(given, true);
    EXPECT_THAT(stacks(all), ElementsAre(Pair(21, 3), Pair(22, 4)));
    for (const auto& value : {one, all}) {
        EXPECT_EQ(std::tuple(value.gold, value.doubi, value.souls.size(), value.pieces.size()),
                  std::tuple(5, 7, 1u, 0u));
    }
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
