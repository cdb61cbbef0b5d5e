/*
 * Checks the sums behind the boost preview: how far a gain of experience carries a pet, and which
 * cap holds its level.
 */
#include "scenes/pets/BoostPreview.h"

#include "model/records/UserPet.h"

#include <gtest/gtest.h>

TEST(BoostPreview, ExperienceWalksOverLevelsAndStopsWhereTheTableEnds)
{
    // Levels 1 to 3 need 30, 52 and 82; the table ends with level 64.
    const PetPtr pet = UserPet::create(1);
    pet->exp = 15;
    // The pet starts at 15 of 30, so 50 percent. A gain of 108 uses 15 and 52 for two levels and
    // leaves 41 of 82: bar 50, gained 50 + 100 + 50 = 200.
    const struct {
        int gain, level, bar, gained;
    } cases[] = {{0, 1, 50, 0}, {14, 1, 96, 46}, {15, 2, 100, 50}, {108, 3, 50, 200}, {2'000'000'000, 65, 0, 6350}};
    for (const auto& expected : cases) {
        const LevelWalk walk(*pet, expected.gain);
        EXPECT_EQ(std::tuple(walk.level, walk.barPercent, walk.percentGained),
                  std::tuple(expected.level, expected.bar, expected.gained))
            << expected.gain;
    }
}

TEST(BoostPreview, TheLowerCapIsTheLimitAndQualityWinsATie)
{
    EXPECT_EQ(limitAt(9, 10, 12), LevelLimit::None);
    EXPECT_EQ(limitAt(20, 10, 12), LevelLimit::Quality);
    EXPECT_EQ(limitAt(20, 13, 12), LevelLimit::Player);
    EXPECT_EQ(limitAt(12, 12, 12), LevelLimit::Quality);
}
