/*
 * Checks daily missions, recharge totals and the daily window for free stamina. Missions and
 * recharges are fed by announcing game events on the player, and the outcome is read through
 * client requests. The window is tested without a server, by passing a manual clock and a last
 * claim to the function that decides the state.
 */
#include "core/FreeStamina.h"
#include "devserver/Rules.h"
#include "tests/support/Sandbox.h"
#include "tests/support/ServerClient.h"

#include <gtest/gtest.h>

using namespace devserver;

namespace {

struct Missions : testing::Test {
    Missions() { client.enter("veteran"); }

    Server server;
    ServerClient client{server};
};

TEST_F(Missions, EveryDailyMissionCanBeFinishedAndPaysOnce)
{
    const auto claim = [this](int id) {
        return client.ask("req_dailymission_getaward { mission_id: " + std::to_string(id) + " }")
            .ret_dailymission_getaward();
    };
    // Refused before any event is announced, so the successes below come from the loop.
    EXPECT_NE(claim(1).isok(), 0);
    // Relies on the order of the enumeration: a kind placed outside these two ends would not be
    // announced. An amount of 5 is enough for every mission in the table.
    for (int kind = GameEvent::PetHatched; kind <= GameEvent::ProfileChanged; ++kind)
        client.player().announce({static_cast<GameEvent::Kind>(kind), 5});

    for (const auto& row : tables().missionList) {
        EXPECT_EQ(claim(row.ID).isok(), 0) << row.NAME;
        EXPECT_FALSE(claim(row.ID).has_award()) << row.NAME;
    }
    // The smallest int is written as a subtraction because 2147483648 does not fit an int before
    // the minus sign applies.
    for (const int id : {0, -2147483647 - 1, 999})
        EXPECT_NE(claim(id).isok(), 0);
}

TEST_F(Missions, TheDailyRechargeStartsAfreshAtMidnightAndTheTotalAtTheMonthsEnd)
{
    // Returns the day's recharge first and the running total second.
    const auto reached = [this] {
        const auto info = client.ask("req_onlineevent_info {}").ret_onlineevent_info().onlineevnet_info();
        return std::pair(info.chargegift().achive_num(), info.leichonglibao_info().achive_num());
    };
    client.player().announce({GameEvent::Recharged, 300});
    EXPECT_EQ(reached(), std::pair(300, 300));
    Sandbox::current().clock().advance(24 * 3600);
    EXPECT_EQ(reached(), std::pair(0, 300));
    Sandbox::current().clock().advance(20 * 24 * 3600);
    EXPECT_EQ(reached(), std::pair(0, 0));
}

TEST(FreeStaminaWindow, OpensOnceADay)
{
    const RewardTables::S_DataGetLP lunch{.NAME = "", .TEXT = "", .Start_hour = 12, .Over_hour = 14};
    // The default start is ten in the morning, so the hour is counted from there. at(12, 0) is two
    // hours later, and at(14 - 24, 0) is twenty hours earlier, two in the afternoon of the day
    // before.
    const auto at = [](int hour, int minute) {
        return engine::ManualClock::kDefaultStart + std::time_t{hour - 10} * engine::kSecondsPerHour +
               std::time_t{minute} * engine::kSecondsPerMinute;
    };
    // The window includes both ends: 14:00 can still be claimed and 14:01 cannot. A claim from
    // yesterday or from 11:59 does not count against today's window, but one at 12:00 does. The
    // notice ahead of it starts after 6:00, at 6:01.
    const struct {
        std::time_t now, lastClaim;
        FreeStamina state;
    } cases[] = {
        {at(6, 0), 0, FreeStamina::Hidden},
        {at(6, 1), 0, FreeStamina::Upcoming},
        {at(12, 0), at(14 - 24, 0), FreeStamina::Claimable},
        {at(14, 0), at(11, 59), FreeStamina::Claimable},
        {at(14, 0), at(12, 0), FreeStamina::Hidden},
        {at(14, 1), 0, FreeStamina::Hidden},
    };
    for (const auto& test : cases)
        EXPECT_EQ(freeStaminaState(lunch, engine::ManualClock(test.now), test.lastClaim), test.state) << test.now;
}

} // namespace
