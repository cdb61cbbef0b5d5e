#include "devserver/Rules.h"
#include "tests/support/ServerClient.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>

using namespace devserver;

namespace {

/// The first guides send a new role through three fights, a paid draw, the team, a strengthening, a quality step and a
/// badge. The server's ordinary rules must pay for each of them.
struct GuideChain : testing::Test {
    GuideChain() { client.enter("starter"); }

    Player player() const { return client.player(); }

    void report(int guide, int step)
    {
        client.ask(fmt::format("req_finish_guidestep {{ guide_id: {} guide_step: {} }}", guide, step));
    }

    /// Fights and settles a story level, which must be won.
    void win(int levelId)
    {
        const int stamina = player()->stamina.points;
        ASSERT_EQ(client.ask(fmt::format("req_raid_fight {{ raid_id: {} }}", levelId)).ret_raid_fight().isok(), 0)
            << levelId << " with stamina " << stamina;
        client.ask("req_fight_settle {}");
        EXPECT_EQ(player()->stages.lastNormal, levelId) << "lost " << levelId;
    }

    /// The inner id of the first pet of that kind.
    int petOf(const char* kind) const
    {
        const auto* row = tables().getPetData(std::string(kind));
        for (const auto& [innerId, pet] : player()->pets)
            if (row && pet.kind == row->id)
                return innerId;
        return 0;
    }

    bool inTeam(int innerId) const
    {
        return std::ranges::find(player()->team, innerId, &TeamMember::innerId) != player()->team.end();
    }

    int resultOf(const std::string& request)
    {
        const auto reply = client.ask(request);
        const std::string text = reply.ShortDebugString();
        return text.find("IsOK: 0") != text.npos ? 0 : 1;
    }

    Server server;
    ServerClient client{server};
};

TEST_F(GuideChain, ANewRoleHasWhatEveryGuidedStepNeedsAndNoChestComesBetween)
{
    ASSERT_EQ(player()->team.size(), 1u);
    const int starter = player()->team.front().innerId;
    client.takePushes();

    // Level 1: the starter alone wins the first fight, which pays for the paid draw.
    report(10, 0);
    report(10, kGuideFinished);
    win(1001);
    EXPECT_EQ(player()->level, 2);
    EXPECT_GE(player()->diamonds, 260);
    EXPECT_EQ(petOf("p004a"), 0);

    // Level 2: the first draw gives a pet that the handbook lacked, and the team takes it.
    report(20, 0);
    ASSERT_EQ(resultOf("req_lottery { lottery_type: 1 lottery_times: 1 use_free: false }"), 0);
    const int drawn = petOf("p004a");
    ASSERT_NE(drawn, 0);
    EXPECT_EQ(player()->handbook.count(player()->pets.at(drawn).kind), 1u);
    EXPECT_EQ(player()->guides.at(20), kGuideFinished);
    EXPECT_EQ(player()->guides.at(21), 0);
    client.ask(fmt::format("req_set_petteam {{ teamindex: 0 leaderpos: 0 member [{{ innerpetid: {} pos: 0 }}, "
                           "{{ innerpetid: {} pos: 1 }}] }}",
                           starter, drawn));
    EXPECT_EQ(player()->guides.at(21), 8);
    report(21, kGuideFinished);
    win(1002);
    EXPECT_EQ(player()->level, 3);

    // Level 3: a spare puff to strengthen the starter with, then its quality step.
    const int puff = petOf("p054a");
    ASSERT_NE(puff, 0);
    EXPECT_FALSE(inTeam(puff));
    report(30, 0);
    EXPECT_EQ(resultOf(fmt::format("req_reinforce_pet {{ level_innerid: {} cost_innerid: {} }}", starter, puff)), 0)
        << "gold " << player()->gold;
    EXPECT_EQ(player()->guides.at(30), kGuideFinished);
    EXPECT_EQ(player()->guides.at(31), 0);
    EXPECT_EQ(resultOf(fmt::format("req_upquality_pet {{ evolve_innerid: {} }}", starter)), 0)
        << "gold " << player()->gold;
    EXPECT_EQ(player()->guides.at(31), kGuideFinished);
    EXPECT_EQ(player()->guides.at(32), 0);
    report(32, kGuideFinished);
    win(1003);
    EXPECT_EQ(player()->level, 4);

    // A badge to wear when the first slot opens, and none worn before.
    EXPECT_FALSE(player()->badges.empty());
    EXPECT_TRUE(player()->wornBadges.empty());
    for (const auto& push : client.takePushes())
        EXPECT_FALSE(push.has_push_complete_raid()) << push.ShortDebugString();
}

} // namespace
