/*
 * Drives the arena through client requests to a server in the same process, then checks both the
 * reply and the live account behind it. A challenge only fights; ranks, logs and rewards are
 * asserted after the separate settle request, so the two must be sent in that order. Time moves
 * only when a test advances the sandbox clock, which is how closing hours and the reward mails are
 * reached. Expected numbers such as 5, 6 and 7 are the refusal codes of the individual requests.
 */
#include "devserver/Rules.h"
#include "devserver/world/Schedule.h"
#include "pb/Envelope.h"
#include "tests/support/Sandbox.h"
#include "tests/support/ServerClient.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace devserver;

namespace {

struct Arena : testing::Test {
    Arena() { client.enter("veteran"); }

    // Reads the code from the reply's debug text, so one helper serves every reply type. The
    // offset 6 is the length of "IsOK: ", and stoi stops at the first character after the number.
    // A reply without that field gives -100, which no test here expects.
    int result(const std::string& request)
    {
        const std::string reply = client.ask(request).ShortDebugString();
        const auto at = reply.find("IsOK: ");
        return at == reply.npos ? -100 : std::stoi(reply.substr(at + 6));
    }

    Server server;
    ServerClient client{server};
};

TEST_F(Arena, AWinTakesTheBetterRankAndBothLogsKeepTheFight)
{
    const Player player = client.player();
    // Copied as a number because the player handle shows live state, and the rank it reports
    // changes with the win.
    const int own = player->arena.rank;
    const auto players = server.world().players();
    // The projection compares each player's rank with own - 1. The result is dereferenced without
    // a check for the end, so the veteran must not already hold rank 1.
    const Player below = *std::ranges::find(players, own - 1, [](Player other) { return other->arena.rank; });
    EXPECT_EQ(client.ask("_req_jjc_rank_info { start_rank: 1 show_num: 40 }")._ret_jjc_rank_info().infos_size(), 20);

    const auto list = client.ask("req_jjc_challist { list_length: 5 }").ret_jjc_challist();
    ASSERT_EQ(list.list_info_size(), 5);
    for (const auto& entry : list.list_info())
        EXPECT_LT(entry.rank(), own);

    const auto fight = client.ask("req_jjc_challenge { target_ranke: " + std::to_string(own - 1) + " }");
    ASSERT_EQ(fight.ret_jjc_challenge().isok(), 0);
    EXPECT_FALSE(fight.ret_jjc_challenge().fightinfos().step().empty());
    // Sent while the first fight is still unsettled. The refusal must leave that fight in place,
    // since the settle request below pays for it.
    EXPECT_EQ(result("req_jjc_challenge { target_ranke: 1 }"), 6) << "cooling down";
    const int honour = player->honour;
    const auto settled = client.ask("req_fight_settle {}").ret_fight_settle().result();
    // The win pays by the opponent's level, finds a sweep ticket, and pays honour, which the account holds at once.
    EXPECT_EQ(settled.award().money(), 300 + 40 * below->level);
    ASSERT_EQ(settled.award().items_size(), 1);
    EXPECT_EQ(std::pair(settled.award().items(0).id(), settled.award().items(0).num()), std::pair(kSweepTicket, 1));
    EXPECT_EQ(settled.award().honour(), 20);
    EXPECT_EQ(player->honour, honour + 20);
    EXPECT_GT(settled.player_exp(), 0);
    EXPECT_GT(settled.pet_exp(), 0);

    // The two ranks are exchanged, so no rank is lost or held twice: from 12 against 11, the
    // winner ends at 11 and the loser at 12.
    EXPECT_EQ(player->arena.rank, own - 1);
    EXPECT_EQ(below->arena.rank, own);
    const auto log = client.ask("req_get_jjc_log_list {}").ret_get_jjc_log_list();
    ASSERT_EQ(log.logs_size(), 1);
    EXPECT_EQ(log.logs(0).other_player_id(), below->id);
    EXPECT_EQ(log.logs(0).result_rank(), own - 1);
    EXPECT_EQ(log.logs(0).fight_type(), 0);
    ASSERT_EQ(below->arena.duels.size(), 1u);
    EXPECT_FALSE(below->arena.duels.front().won);

    const int diamonds = player->diamonds;
    // Paying 50 diamonds ends the wait but does not touch the count of tries, which stays at the
    // one already fought.
    EXPECT_EQ(client.ask("req_buy_jjc_cd {}").ret_buy_jjc_cd().challenge_cd(), 0);
    EXPECT_EQ(player->diamonds, diamonds - 50);
    EXPECT_EQ(player->today.arena.used, 1);
    EXPECT_EQ(result("req_buy_jjc_cd {}"), 7) << "no cool-down left to buy";
}

TEST_F(Arena, RefusalsCostNothing)
{
    const Player player = client.player();
    const int own = player->arena.rank;
    EXPECT_EQ(result("req_jjc_challenge { target_ranke: 9999 }"), 1);
    EXPECT_EQ(result("req_jjc_challenge { target_ranke: " + std::to_string(own) + " }"), 1);
    EXPECT_EQ(result("_req_buy_jjc_challenge_times {}"), 7) << "tries are left";

    // With the tries used up, the same target now answers 5. The balances 49 and 50 then sit on
    // either side of the price: one short is refused with 2, the exact sum is accepted and leaves
    // nothing.
    player->today.arena.used = kArenaTries;
    EXPECT_EQ(result("req_jjc_challenge { target_ranke: 1 }"), 5);
    player->diamonds = 49;
    EXPECT_EQ(result("_req_buy_jjc_challenge_times {}"), 2);
    player->diamonds = 50;
    EXPECT_EQ(client.ask("_req_buy_jjc_challenge_times {}")._ret_buy_jjc_challenge_times().challenge_times(),
              kArenaTries);
    EXPECT_EQ(player->diamonds, 0);

    // 23 March 2025, the season's last day, from nine to nine.
    Sandbox::current().clock().advance(11 * kDay);
    // During the closing hours the list and the challenge refuse with different codes, 3 and 4.
    EXPECT_EQ(result("req_jjc_challist { list_length: 5 }"), 3);
    EXPECT_EQ(result("req_jjc_challenge { target_ranke: 1 }"), 4);
    // Twelve hours on from any moment in a window of twelve hours reaches its end, so the list
    // opens again.
    Sandbox::current().clock().advance(12 * 3600);
    EXPECT_EQ(result("req_jjc_challist { list_length: 5 }"), 0);
    EXPECT_EQ(player->arena.rank, own);
}

TEST_F(Arena, TheRankEarnsItsDailyAndSeasonRewardsByMailOnce)
{
    const Player player = client.player();
    const auto mails = [&] { return player->mails.size(); };
    // Signs the same account in through a second, short-lived client, so that each count of mails
    // follows a fresh login.
    const auto enterAgain = [&] { ServerClient{server}.enter("veteran"); };
    const std::size_t before = mails();
    enterAgain();
    EXPECT_EQ(mails(), before) << "nothing has ended yet";

    Sandbox::current().clock().advance(kDay);
    enterAgain();
    ASSERT_EQ(mails(), before + 1);
    EXPECT_EQ(player->mails.back().award.honour, 200) << "ranks 11 to 100";
    enterAgain();
    EXPECT_EQ(mails(), before + 1);

    // Twelve days add two mails to the count, not one for each day missed. The season's mail comes
    // last, which is why back() reads its 1000 honour.
    Sandbox::current().clock().advance(12 * kDay);
    enterAgain();
    ASSERT_EQ(mails(), before + 3) << "a day and a season";
    EXPECT_EQ(player->mails.back().award.honour, 1000);
}

TEST_F(Arena, HonourBuysTheOffersThatItCovers)
{
    const Player player = client.player();
    // The offer costs 300 honour, so 350 pays for it once. The 50 left over gives code 2 on the
    // second try, while an unknown index gives 1.
    player->honour = 350;
    const int souls = player->souls[tables().honourShopMap.at(1).Id];
    const auto bought = client.ask("req_honourshop_buy { shop_index: 1 }").ret_honourshop_buy();
    ASSERT_EQ(bought.isok(), 0);
    EXPECT_EQ(bought.honour_now(), 50);
    EXPECT_EQ(player->souls[tables().honourShopMap.at(1).Id], souls + 5);
    EXPECT_EQ(result("req_honourshop_buy { shop_index: 1 }"), 2);
    EXPECT_EQ(result("req_honourshop_buy { shop_index: 99 }"), 1);
    EXPECT_EQ(player->honour, 50);
}

} // namespace
