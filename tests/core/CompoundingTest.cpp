/*
 * Checks two calculations on pets against tables of expected results: the yield of a single pet
 * and the preview of offering five. A failure prints the label or the input of its case.
 */
#include "core/Compounding.h"
#include "core/GameEphemeral.h"

#include <gmock/gmock.h>

namespace {

using compounding::Offer;
using Slots = std::array<std::optional<Offer>, compounding::kPetSlots>;

TEST(Compounding, AnItemsYieldAddsItsThreeTables)
{
    struct Case {
        int quality, breakthrough, colour, yield;
    };
    // Quality 14 yields less than 13, so the yield does not simply grow with quality. The row 20,
    // 11, 4 goes one step past the row before it in each value and yields 0.
    for (const Case& pet : {Case{1, 1, 0, 1}, Case{2, 4, 1, 4}, Case{13, 1, 0, 29}, Case{14, 1, 0, 22},
                            Case{19, 10, 3, 45}, Case{20, 11, 4, 0}, Case{0, 0, -1, 0}})
        EXPECT_EQ(compounding::itemYield(pet.quality, pet.breakthrough, pet.colour), pet.yield)
            << pet.quality << " " << pet.breakthrough << " " << pet.colour;
}

TEST(Compounding, ThePreviewFollowsTheStarsQualitiesAndColoursOfTheFive)
{
    GameEphemeral prices("pet_pay.json");
    struct Case {
        const char* what;
        Slots slots;
        int star, shown, quality, colour, gold;
        bool mixed;
    };
    const auto five = [](int star, int quality) {
        return Slots{Offer{star, quality}, Offer{star, quality}, Offer{star, quality}, Offer{star, quality},
                     Offer{star, quality}};
    };
    // Gold adds up the slots before the first gap: 400 for a two-star pet, 900 for three stars and
    // 3600 for six, so a gap in second place leaves 900. Five with equal stars raise the star by
    // one; a 7 is kept but shown as 6. Quality is no average: five of 10 give 40.
    const Case cases[] = {
        {"five of three stars",
         {Offer{3, 2, 0}, Offer{3, 2, 0}, Offer{3, 3, 1}, Offer{3, 3, 1}, Offer{3, 5, 3}},
         4,
         4,
         3,
         1,
         4500,
         false},
        {"five of six stars stay at six", five(6, 10), 7, 6, 40, 0, 18000, false},
        {"a gap ends the sums",
         {Offer{3, 4}, Offer{3, 4}, Offer{3, 4}, Offer{3, 4}, std::nullopt},
         0,
         0,
         0,
         0,
         3600,
         false},
        {"a gap in the middle",
         {Offer{3, 4}, std::nullopt, Offer{3, 4}, Offer{3, 4}, Offer{3, 4}},
         0,
         0,
         0,
         0,
         900,
         false},
        {"mixed stars give the highest",
         {Offer{2, 4, 0}, Offer{3, 4, 2}, Offer{3, 5, 1}, Offer{2, 4, 0}, Offer{2, 4, 0}},
         3,
         3,
         7,
         2,
         400 * 3 + 900 * 2,
         true},
    };
    for (const Case& preview : cases) {
        const auto& first = preview.slots[0];
        // The star passed in is that of the first slot, so the mixed case passes 2 although its
        // highest is 3.
        const int added = first ? first->star : 0;
        const compounding::Preview result = compounding::previewPets(preview.slots, added, prices);
        EXPECT_EQ(result.star, preview.star) << preview.what;
        EXPECT_EQ(result.shownStars(), preview.shown) << preview.what;
        EXPECT_EQ(result.quality, preview.quality) << preview.what;
        EXPECT_EQ(result.colour, preview.colour) << preview.what;
        EXPECT_EQ(result.gold, preview.gold) << preview.what;
        EXPECT_EQ(result.mixed, preview.mixed) << preview.what;
    }
}

} // namespace
