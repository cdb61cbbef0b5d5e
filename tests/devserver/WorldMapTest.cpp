/*
 * Plays the world map through requests on named cells: visiting, gathering and raiding a monster.
 * The fixture enters one player, about wraps a cell id and optional extra fields into a request,
 * and visit reduces a reply to its code, where 0 means success. Each test is a sequence in which
 * later answers depend on earlier requests and on the sandbox clock.
 */
#include "tests/support/Sandbox.h"
#include "tests/support/ServerClient.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace {

constexpr const char* kChest = "K3BQK0560MPC";
constexpr const char* kGarden = "K3CDPC560XI8";
constexpr const char* kMonster = "K3B3EO560XI8";
constexpr const char* kFarAway = "0E045C82V6YO";

class WorldMap : public testing::Test {
protected:
    WorldMap() { client.enter("veteran"); }

    ServerClient::Envelope about(const char* request, const char* cell, const char* more = "")
    {
        // Doubled braces come out as single ones, and the extra text lands beside the id, inside
        // the same request.
        return client.ask(fmt::format("{} {{ id {{ id: '{}' }} {} }}", request, cell, more));
    }
    int visit(const char* cell) { return about("req_visit_map", cell).ret_visit_map().isok(); }

    devserver::Server server;
    ServerClient client{server};
};

TEST_F(WorldMap, OnlyTheFirstVisitIsFreeAndAChestIsLootedOnce)
{
    EXPECT_NE(visit("no cell"), 0);
    EXPECT_EQ(visit(kChest), 0);
    EXPECT_NE(visit(kFarAway), 0);
    // Still 10 after one free visit and two refused ones, so a refusal must not use up a visit
    // either. The garden then takes it to 9.
    EXPECT_EQ(client.player()->map.visits.points, 10);
    EXPECT_EQ(visit(kGarden), 0);
    EXPECT_EQ(client.player()->map.visits.points, 9);

    EXPECT_TRUE(about("req_getmap_info", kChest).ret_getmap_info().has_visit_award());
    EXPECT_FALSE(about("req_getmap_info", kChest).ret_getmap_info().has_visit_award());
}

TEST_F(WorldMap, AHarvestComesOnceAndNotBeforeItsTime)
{
    visit(kGarden);
    const auto gather = [&](const char* level) { return about("req_map_gather", kGarden, level).ret_map_gather(); };
    const auto harvest = [&] { return about("req_finish_map_gather", kGarden).ret_finish_map_gather().isok(); };
    EXPECT_NE(gather("gather_level: 0").isok(), 0);
    const int seconds = gather("gather_level: 3").lasttime();
    // Refused because the level 3 gathering is still under way.
    EXPECT_NE(gather("gather_level: 1").isok(), 0);
    EXPECT_NE(harvest(), 0);
    // Moves the clock by the duration the server itself announced, so the test holds whatever that
    // is.
    Sandbox::current().clock().advance(seconds);
    EXPECT_EQ(harvest(), 0);
    EXPECT_NE(harvest(), 0);
}

TEST_F(WorldMap, AMonsterLeavesOnlyWhenItsRaidIsWonAndSettled)
{
    visit(kMonster);
    const auto raid = [&] {
        return client.ask(fmt::format("req_mapraid_fight {{ map_id: '{}' level: 1 }}", kMonster))
            .ret_mapraid_fight()
            .isok();
    };
    EXPECT_EQ(raid(), 0);
    // Starting again is allowed while the first fight is unsettled; after settling, the same
    // request must fail.
    EXPECT_EQ(raid(), 0);
    client.ask("req_fight_settle {}");
    EXPECT_NE(raid(), 0);
    EXPECT_FALSE(about("req_getmap_info", kMonster).ret_getmap_info().map_detail().has_explore_info());
}

} // namespace
