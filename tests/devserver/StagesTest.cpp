/*
 * Sends stage requests as text to an in-process server and checks the replies against the live
 * account, which the tests also edit directly. The fixture enters one player per test; isRefused
 * sends a request and compares the account before and after, and winStory builds on it to fight
 * and settle a level. Requests within a test share that account, so their order matters.
 */
#include "devserver/Rules.h"
#include "devserver/world/Schedule.h"
#include "pb/Envelope.h"
#include "tests/support/Sandbox.h"
#include "tests/support/ServerClient.h"

#include <gtest/gtest.h>

using namespace devserver;

namespace {

struct Stages : testing::Test {
    Stages() { client.enter("patron"); }

    /// Whether the request was refused without costing anything.
    bool isRefused(const std::string& request)
    {
        // The tuple copies the values, so the first call is a snapshot and the second reads the
        // account as the request left it.
        const auto holdings = [player = client.player()] {
            return std::tuple(player->stamina.points, player->diamonds, player->gold, player->items);
        };
        const auto before = holdings();
        const std::string reply = client.ask(request).ShortDebugString();
        // A reply without the field does not count as refused, nor does one with code 0. A
        // non-zero code still fails if stamina, diamonds, gold or items moved.
        return reply.find("IsOK: ") != reply.npos && reply.find("IsOK: 0") == reply.npos && holdings() == before;
    }

    void winStory(int levelId)
    {
        // Asking whether it is refused is also what starts the fight, so the request must not be
        // sent again before settling.
        ASSERT_FALSE(isRefused("req_raid_fight { raid_id: " + std::to_string(levelId) + " }"));
        client.ask("req_fight_settle {}");
    }

    // Must stay ahead of the client, which is built from it and destroyed before it.
    Server server;
    ServerClient client{server};
};

TEST_F(Stages, WhatIsNotOpenIsRefusedFreeOfCharge)
{
    for (const char* request : {
             "req_raid_fight { raid_id: 6003 }",
             "req_raid_fight { raid_id: 1011 }",
             "req_raid_fight { raid_id: -5 }",
             "req_raid_fight { raid_id: 1001 assist_playerid: 999999 }",
             "req_farmraid { raidid: 6002 farmtimes: 1 }",
             "req_farmraid { raidid: 1001 farmtimes: 0 }",
             "req_farmraid { raidid: 1001 farmtimes: 11 }",
             "req_farmraid { raidid: 501001 farmtimes: 4 }",
             "req_buy_specialraid_times { raid_id: 501001 }",
             "req_dailyraid_fight { dailyraid_id: 3 level: 1 }",
             "req_rift_fight { rift_id: 1 level: 3 }",
             "req_rift_fight { rift_id: 2 level: 1 }",
             "req_buy_riftraid_times { raid_id: 3 }",
             "req_active_fight { rift_id: 1 level: 2 }",
         })
        EXPECT_TRUE(isRefused(request)) << request;

    Sandbox::current().clock().advance(5 * kDay);
    EXPECT_TRUE(isRefused("req_active_fight { rift_id: 1 level: 1 }")) << "on a Monday";
}

TEST_F(Stages, OnlyTheFirstClearBringsItsAwardAndTheChestOnlyOnce)
{
    const Player player = client.player();
    // Makes 1005 and 1006 the next first clears. The repeats and the older 1001 must then add
    // nothing to the 110 diamonds nor move the last level back.
    player->stages.lastNormal = 1004;
    player->diamonds = 0;
    for (const int level : {1005, 1005, 1006, 1006, 1001})
        winStory(level);

    EXPECT_EQ(player->diamonds, 10 + 100);
    EXPECT_EQ(player->stages.lastNormal, 1006);
    EXPECT_EQ(std::ranges::count_if(client.takePushes(), &ServerClient::Envelope::has_push_complete_raid), 1);
}

TEST_F(Stages, ASweepTakesTheTicketsHeldAndDiamondsForTheRest)
{
    const Player player = client.player();
    // Ten sweeps with four tickets leave six to be paid for, hence the price looked up for 6
    // below.
    player->items[21] = 4;
    EXPECT_TRUE(isRefused("req_farmraid { raidid: 1001 farmtimes: 10 }"));

    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the account as it was, before the sweep changes it
    const Account before = player.account();
    const auto reply = client.ask("req_farmraid { raidid: 1001 farmtimes: 10 usediamond: 1 }").ret_farmraid();
    // Stops the test here if the sweep failed, as results(0) is read below.
    ASSERT_EQ(reply.results_size(), 10);
    EXPECT_EQ(countOf(player->items, 21), 0);
    EXPECT_EQ(player->diamonds, before.diamonds - tables().getbuyCouponData(6));
    EXPECT_EQ(player->stamina.points, before.stamina.points - 60);
    EXPECT_EQ(player->gold, before.gold + 10 * reply.results(0).gold());
    EXPECT_EQ(player->exp, before.exp + 10 * reply.results(0).team_exp());
}

} // namespace
