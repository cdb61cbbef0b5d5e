/*
 * Checks the lottery's free draw, its cool-down and the make-up of paid draws of ten. The fixture
 * signs in a starter account, and draw() sends one request and returns its reply. The tests change
 * the balance and the clock directly, then compare the prizes and guide steps with the live
 * account.
 */
#include "devserver/Rules.h"
#include "tests/support/Sandbox.h"
#include "tests/support/ServerClient.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

using namespace devserver;

namespace {

struct Draws : testing::Test {
    Draws() { client.enter("starter"); }

    clientpackage::_ret_lottery draw(int kind, int times, bool free = false)
    {
        // Doubled braces come out as single ones. The bool is written as true or false, which the
        // request's text form accepts.
        constexpr auto kRequest = "req_lottery {{ lottery_type: {} lottery_times: {} use_free: {} }}";
        return client.ask(fmt::format(kRequest, kind, times, free)).ret_lottery();
    }

    Server server;
    ServerClient client{server};
};

TEST_F(Draws, AFreeDrawIsSingleAndComesBackAfterItsCoolDown)
{
    // Ten draws at once cannot be free. The refusal leaves the free draw unspent, as the single
    // one then succeeds.
    EXPECT_NE(draw(1, 10, true).isok(), 0);
    EXPECT_EQ(draw(1, 1, true).isok(), 0);
    EXPECT_EQ(client.player()->guides.at(20), kGuideFinished);
    EXPECT_EQ(client.player()->guides.at(21), 0);

    const int wait = client.ask("req_lottery_free_info {}").ret_lottery_free_info().info().next_diamon_fred_time();
    // One second early is refused and the exact second is accepted, so the refused try does not
    // restart the wait.
    Sandbox::current().clock().advance(wait - 1);
    EXPECT_NE(draw(1, 1, true).isok(), 0);
    Sandbox::current().clock().advance(1);
    EXPECT_EQ(draw(1, 1, true).isok(), 0);
}

TEST_F(Draws, EveryResultIsOnePrizeAndTheTenthEggIsRare)
{
    constexpr int kRounds = 20;
    // Exactly enough for twenty draws of ten of each kind, 14400 gold and 46800 diamonds. The sum
    // of zero at the end shows that every round was charged in full.
    client.player()->gold = kRounds * 720;
    client.player()->diamonds = kRounds * 2340;
    for (int round = 0; round < 2 * kRounds; ++round) {
        const auto reply = draw(round % 2, 10);
        ASSERT_EQ(reply.result_size(), 10);
        for (const auto& prize : reply.result())
            EXPECT_EQ(prize.pets_size() + prize.chips_size() + prize.items_size() + prize.pieces_size(), 1);
        if (round % 2 == 1) {
            ASSERT_EQ(reply.result(9).pets_size(), 1);
            // Looked up in the account by inner id, so the prize must have been handed over and
            // not just listed.
            const Pet* rare = client.player()->pet(reply.result(9).pets(0).innerid());
            EXPECT_GE(tables().getPetData(rare->kind)->star, 4);
        }
    }
    EXPECT_EQ(client.player()->gold + client.player()->diamonds, 0);
}

} // namespace
