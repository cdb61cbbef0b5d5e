/*
 * Checks the conversion between places and cell ids, first with fixed values and then through
 * rules that must hold for many places: the round trip, the refusal of what has no id, and the
 * symmetry of neighbours.
 */
#include "core/MapCells.h"

#include <gmock/gmock.h>

#include <random>
#include <set>

using namespace testing;
using Map = GameMapDelegate;

TEST(MapCells, IdsHaveTheDigitsThatTheServerComputes)
{
    EXPECT_TRUE(Map::placeEqual(cells::snap({31.245328, 121.49159}), {31.2438, 121.491}));
    EXPECT_EQ(Map::convertPlaceToId({31.245328, 121.49159}), "K3BQK0560MPC");
    EXPECT_EQ(Map::convertPlaceToChartroom({31.245328, 121.49159}), "078EB001UYSC");
    EXPECT_EQ(Map::convertPlaceToId({31.24, 121.494}), "K3CDPC55ZQAO");
    // 'a' and '?' stand where the id above has 0, and the place is still the same.
    EXPECT_TRUE(Map::placeEqual(Map::convertIdToPlace("K3BQKa56?MPC"), {31.2438, 121.491}));
}

TEST(MapCells, AnIdSurvivesTheWayToAPlaceAndBack)
{
    std::mt19937 random(1);
    std::uniform_real_distribution<double> degrees(0.01, 90);
    std::vector<cells::Place> places = {{48.8566, 2.3522}, {52.52, 13.405}};
    // Latitudes stay below 90 and longitudes below 180, all above zero, since a negative longitude
    // gets no id.
    while (places.size() < 20000)
        places.push_back({degrees(random), 2 * degrees(random)});

    for (const cells::Place& place : places) {
        const std::string id = Map::convertPlaceToId(place);
        const cells::Place back = Map::convertIdToPlace(id);
        // An id keeps only the cell, so the way back is compared with the snapped place.
        ASSERT_TRUE(Map::placeEqual(back, cells::snap(place))) << id;
        ASSERT_EQ(Map::convertPlaceToId(back), id);
    }
}

TEST(MapCells, NoPlaceHasNoId)
{
    // The last two are one character short of the twelve that the ids above have, and one over.
    for (const char* id : {"", "K3BQK0560MP", "K3BQK0560MPC0"})
        EXPECT_FALSE(Map::convertIdToPlace(id).isPlace());
    EXPECT_EQ(Map::convertPlaceToId({}), "");
    EXPECT_EQ(Map::convertPlaceToId({40.7, -74}), "");
}

TEST(MapCells, NeighboursAreMutualAndLieInTheBlock)
{
    for (const cells::Place place : {cells::Place{48.8566, 2.3522}, {52.52, 13.405}, {31.245328, 121.49159}}) {
        const auto block = cells::blockAround(place);
        EXPECT_THAT(std::set(block.begin(), block.end()), SizeIs(21));
        EXPECT_EQ(block[10], Map::convertPlaceToId(place));

        const auto around = cells::neighbours(place);
        ASSERT_THAT(around, SizeIs(6));
        for (size_t side = 0; side < 6; ++side) {
            EXPECT_THAT(block, Contains(Map::convertPlaceToId(around[side])));
            // Side 4 of a cell is side (4 + 3) % 6 = 1 of the neighbour there, and that step must
            // lead back to the start.
            EXPECT_EQ(Map::convertPlaceToId(cells::neighbours(around[side])[(side + 3) % 6]), block[10]);
        }
    }
}
