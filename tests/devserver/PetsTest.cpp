/*
 * Checks that malformed pet requests are refused without a trace, and that the server moves the
 * guide steps forward by itself when the matching pet request succeeds. The fixture does not sign
 * in; each test enters the account it needs before its first request. Both tests then compare the
 * live account with a copy or with the expected guide map.
 */
#include "devserver/Rules.h"
#include "pb/Envelope.h"
#include "tests/support/Sandbox.h"
#include "tests/support/ServerClient.h"

#include <gmock/gmock.h>

using namespace devserver;

namespace {

/// The veteran's pets 1 to 5 are the team, and the others up to 26 are spare.
struct Pets : testing::Test {
    int resultOf(const std::string& request)
    {
        const auto reply = client.ask(request);
        // The result is looked up by the request's type, one below the reply's. A reply without a
        // code gives -99, which differs from 0 and so counts as a refusal in the first test.
        return wire::resultOf(reply, wire::firstTypeIn(reply) - 1).value_or(-99);
    }

    Server server;
    ServerClient client{server};
};

TEST_F(Pets, RequestsThatNoScreenSendsChangeNothing)
{
    client.enter("veteran");
    // A copy, unlike the reference taken after the loop, so the two can differ if a request
    // changes something.
    const Account before = client.player().account();
    // Covers repeated ids, pets in the team, an unknown id, a pet offered as its own cost, nine
    // costs at once, an empty team, position 6 and two members in one position.
    for (const char* request : {
             "req_sellpet { sell_innerid: [7, 7] }",
             "req_sellpet { sell_innerid: [7, 1] }",
             "req_exploed_pet { pet_innerid: 2 }",
             "req_exploed_pet { pet_innerid: 999 }",
             "req_reinforce_pet { level_innerid: 7 cost_innerid: 7 }",
             "req_reinforce_pet { level_innerid: 7 cost_innerid: [8, 9, 10, 11, 12, 13, 14, 15, 16] }",
             "req_feed_pet { feed_innerid: 1 feed_type: 5 }",
             "req_evolve_pet { evolve_innerid: 7 }",
             "req_upquality_pet { evolve_innerid: 26 }",
             "req_breakthrough_pet { evolve_innerid: 26 }",
             "req_breed_pet { breed_level: 0 materials { id: 1 num: 30 } }",
             "req_set_petteam { teamindex: 0 leaderpos: 0 }",
             "req_set_petteam { teamindex: 0 leaderpos: 6 member { innerpetid: 1 pos: 6 } }",
             "req_set_petteam { teamindex: 0 leaderpos: 0 member [{ innerpetid: 1 pos: 0 }, {innerpetid: 2 pos: 0}] }",
         })
        EXPECT_NE(resultOf(request), 0) << request;

    const Account& after = client.player().account();
    EXPECT_EQ(after.pets.size(), before.pets.size());
    EXPECT_EQ(after.gold, before.gold);
    EXPECT_EQ(after.items, before.items);
    EXPECT_EQ(after.souls, before.souls);
    EXPECT_TRUE(after.team == before.team);
}

TEST_F(Pets, TheServerRecordsTheGuideStepsThatTheClientCannot)
{
    client.enter("starter");
    const Player player = client.player();
    // Replaces the whole map, so the exact comparisons below hold no other guides.
    player->guides = {{21, 0}, {30, 0}};
    // The starter has inner id 1, so the two new pets are addressed as 2 and 3 in the requests
    // below.
    player.grant({.items = {{61, 2}}, .pets = {28, 56}});

    // A team of one leaves guide 21 at step 0; only the second member moves it to 8.
    client.ask("req_set_petteam { teamindex: 0 leaderpos: 0 member { innerpetid: 1 pos: 0 } }");
    EXPECT_EQ(player->guides[21], 0);
    client.ask("req_set_petteam { teamindex: 0 leaderpos: 0 "
               "member [{ innerpetid: 1 pos: 0 }, { innerpetid: 2 pos: 1 }] }");
    // Finishes guide 30 and opens 31 at step 0 in the same request.
    client.ask("req_reinforce_pet { level_innerid: 1 cost_innerid: 3 }");
    EXPECT_EQ(player->guides, (std::map<int, int>{{21, 8}, {30, kGuideFinished}, {31, 0}}));

    // The same handover from 31 to 32. Guide 21 stays at 8, as neither request finishes it.
    client.ask("req_upquality_pet { evolve_innerid: 1 }");
    EXPECT_EQ(player->guides, (std::map<int, int>{{21, 8}, {30, kGuideFinished}, {31, kGuideFinished}, {32, 0}}));
}

} // namespace
