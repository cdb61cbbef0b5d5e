/*
 * Checks how the model's map follows server messages: cells that are visited, gathered and
 * harvested, and the players shown inside a window. getPlayerListByArea is more than a query,
 * since it can also send a request for roaming players. The reply only marks them as arrived, and
 * the next call puts them on free places and lists them. Tests therefore alternate between calling
 * it, answering the request and calling it again, with running() to let time pass.
 */
#include "core/MapCells.h"
#include "tests/model/ModelTest.h"
#include "tests/support/Sandbox.h"

using testing::ElementsAre;

namespace {

constexpr GameUser::Place kHome{31.245328, 121.49159};
constexpr GameUser::Place kWindow{0.02, 0.02};

using MapModel = ModelTest;

// The id comes from the model's own conversion, so a cell named in a message is the one that a
// lookup by place finds. The trailing space lets the next field follow directly.
std::string cellText(GameUser::Place place)
{
    return "id { id: '" + GameMapDelegate::convertPlaceToId(place) + "' } ";
}

TEST_F(MapModel, AGatheringCellStaysOwnedUntilItIsHarvested)
{
    enterGame("mapinfo { visited { " + cellText(kHome) + "landtype: 2 } gathering { " + cellText(kHome) +
              "last_time: 2 max_time: 60 } gathering { id { id: 'unknown' } } }");
    // The pointer is kept through the whole test, so messages have to update this record in place;
    // a replaced record would leave the later checks reading old values.
    const MapGridPtr cell = user().getMapGridData(kHome);
    const auto owned = [] {
        std::vector<MapGridPtr> list;
        user().getOwnGridList(list);
        return list.size();
    };
    EXPECT_EQ(owned(), 1u);
    // The visited cell brings its surroundings along: home and six more make 7. The gathering
    // entry with the id 'unknown' adds no cell.
    EXPECT_EQ(user().map_grids.size(), 7u);
    EXPECT_EQ(user().getMapGridData(cells::neighbours(kHome)[3])->state, GameUser::MAP_GRID_OPEN);

    const std::string tap = "ret_getmap_info { map_detail { " + cellText(kHome) + "explore_info { setting_id: 4 } } }";
    receive(tap);
    EXPECT_EQ(owned(), 1u);
    // The details of the tap reach the cell, but they must not take it away from its owner while
    // gathering goes on.
    EXPECT_TRUE(cell->has_raid && cell->explore_setting == 4 && !user().gatherState());

    // last_time is the time left, so two seconds finish the gathering although max_time is 60.
    // Counting the home tip also refreshes the gather tip.
    user().running(2);
    user().countTips(GameUser::kTipHome);
    EXPECT_TRUE(cell->gather_done && user().tip_counts[GameUser::kTipGather] == 1);
    // After the harvest the very same message releases the cell, which it did not do before.
    user().setMapGridFinishGather(cell);
    receive(tap);
    EXPECT_EQ(owned(), 0u);
    // A record that is not part of the model's map is refused.
    EXPECT_FALSE(user().setMapGridState(std::make_shared<UserMapGrid>(), GameUser::MAP_GRID_OWNED));
}

TEST_F(MapModel, TheFirstFixSurroundsThePlayerWithFreshCharacters)
{
    Sandbox::current().put("data/TempData.xml", R"(<Players><P Id="0"/>
        <P Id="-1" Name="Maple" sex="boy"><Pet kind="cub" lv="4" Kidney="2"/><Pet kind="nobody"/></P></Players>)");
    PlayerPtr earlier;
    // Each login builds its characters anew. earlier keeps the first Maple alive after her model
    // is destroyed, so the second cannot get the same address and the pointer comparison is
    // meaningful.
    for (int login = 0; login < 2; ++login) {
        // A new account: the login names no role yet.
        receive("ret_login { IsOK: 0 playerid: 0 playername: '' }");
        receive("ret_createrole { IsOK: 0 playerid: 100 }");
        EXPECT_EQ(user().getPlayerData(kHome), user().self_player);
        EXPECT_EQ(user().getPlayerData(GameUser::Place{1, 1}), nullptr);

        const PlayerPtr maple = user().getPlayerData(-1);
        ASSERT_TRUE(maple && maple != earlier);
        EXPECT_EQ(std::tuple(maple->name, maple->sex, maple->team[0]->chara), std::tuple("Maple", 1, 2));
        // Maple stands between 0.0030 and 0.0052 degrees north of the player; the exact spot is
        // left open.
        EXPECT_NEAR(maple->place.latitude - kHome.latitude, 0.0041, 0.0011);
        earlier = maple;
        GameUser::destroyInstance();
    }
}

TEST_F(MapModel, AWindowShowsOneVisitorACellAndAsksOnceForRoamingPlayers)
{
    user().self_place = kHome;
    // Both visitors are in one cell and the later visit, 9 against 5, is the one shown. Player 3
    // is in a cell far outside the window.
    receive("ret_mapblocks_visitor { info { " + cellText(kHome) +
            "visitor { playerid: 1 visit_time: 5 } visitor { playerid: 2 visit_time: 9 } } info { " +
            cellText({40, 100}) + "visitor { playerid: 3 visit_time: 9 } } }");
    std::vector<PlayerPtr> shown;
    user().getPlayerListByArea(shown, kHome, true, kWindow);
    EXPECT_THAT(ids(shown), ElementsAre(2));

    const auto request = nextRequest().req_map_roamplayer();
    EXPECT_THAT(request.showed_playerids(), ElementsAre(2));
    // The count is compared after the request has gone out, so asking must not use up any free
    // places.
    EXPECT_EQ(request.req_player_num(), std::ssize(user().free_places));
    answer("ret_map_roamplayer { roamplayers { playerid: 8 } }");
    EXPECT_TRUE(user().roam_players_arrived);

    user().getPlayerListByArea(shown, kHome, true, kWindow);
    EXPECT_THAT(ids(shown), ElementsAre(2, 8));
    EXPECT_FALSE(user().roam_request_pending);
}

TEST_F(MapModel, AnEmptyWorldIsAskedAgainOnlyAfterAPause)
{
    user().self_place = kHome;
    std::vector<PlayerPtr> shown;
    user().getPlayerListByArea(shown, kHome, true, kWindow);
    ASSERT_TRUE(nextRequest().has_req_map_roamplayer());
    // The reply is accepted but brings nobody, which is the case that has to start a pause.
    answer("ret_map_roamplayer { IsOK: 0 }");

    // The map redraws every frame; none of those frames may ask again at once.
    for (int frame = 0; frame < 60; ++frame) {
        // The last of these calls comes 59/60 of a second after the reply and the one after the
        // loop at 5.5 seconds, so the pause has to end somewhere between the two.
        user().getPlayerListByArea(shown, kHome, true, kWindow);
        ASSERT_FALSE(user().roam_request_pending) << frame;
        user().running(1 / 60.0f);
    }
    user().running(4.5f);
    user().getPlayerListByArea(shown, kHome, true, kWindow);
    ASSERT_TRUE(user().roam_request_pending);
    ASSERT_TRUE(nextRequest().has_req_map_roamplayer());
    answer("ret_map_roamplayer { roamplayers { playerid: 8 } }");
    user().getPlayerListByArea(shown, kHome, true, kWindow);
    EXPECT_THAT(ids(shown), ElementsAre(8));
}

TEST_F(MapModel, PlayersThatFoundNoFreePlaceAreAskedForAgainAtOnce)
{
    user().self_place = kHome;
    std::vector<PlayerPtr> shown;
    user().getPlayerListByArea(shown, kHome, true, kWindow);
    ASSERT_TRUE(nextRequest().has_req_map_roamplayer());
    // The places were taken in the meantime, so the player who came stands nowhere.
    user().free_places.clear();
    answer("ret_map_roamplayer { roamplayers { playerid: 8 } }");

    user().getPlayerListByArea(shown, kHome, true, kWindow);
    // No time passes between the reply and this request: the pause is for replies without players,
    // not for players who could not be placed.
    EXPECT_TRUE(user().roam_request_pending);
    EXPECT_TRUE(nextRequest().has_req_map_roamplayer());
}

} // namespace
