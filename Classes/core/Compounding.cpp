/*
 * Reckons what compounding pets gives, from small tables for item mode and from the five slots for
 * pet mode. previewPets() first settles the star that counts, then adds up gold, quality and
 * colour, and last picks the formula.
 */
#include "core/Compounding.h"

#include "core/GameEphemeral.h"

#include <algorithm>

namespace compounding {
namespace {

// By quality from 2, breakthrough level from 4 and colour grade from 0. Quality 13 gives more than 14 does.
constexpr int kByQuality[] = {1, 2, 3, 4, 5, 6, 8, 10, 12, 14, 16, 28, 21, 24, 27, 30, 33, 36};
constexpr int kByBreakthrough[] = {1, 1, 2, 2, 3, 4, 5};
constexpr int kByColour[] = {1, 2, 4, 4};

template <std::size_t N>
int entry(const int (&table)[N], int index)
{
    // An index outside the table adds nothing, so low grades need no test in the caller.
    return index >= 0 && index < static_cast<int>(N) ? table[index] : 0;
}

} // namespace

int itemYield(int quality, int breakthrough, int colour)
{
    // Quality 5, breakthrough 6 and colour 1 give 4 + 2 + 2 = 8.
    return entry(kByQuality, quality - 2) + entry(kByBreakthrough, breakthrough - 4) + entry(kByColour, colour);
}

Preview previewPets(const std::array<std::optional<Offer>, kPetSlots>& slots, int added, const GameEphemeral& prices)
{
    Preview preview;
    int star = added;
    preview.complete = true;
    for (const auto& slot : slots) {
        if (!slot) {
            preview.complete = false;
            star = 0;
            break;
        }
        // `star` ends as the highest star present, and one differing slot is enough to mark the
        // set as mixed.
        if (slot->star != star) {
            preview.mixed = true;
            star = std::max(star, slot->star);
        }
    }

    int qualities = 0;
    int colours = 0;
    int topColour = 0;
    for (const auto& slot : slots) {
        if (!slot)
            break;
        preview.gold += prices.getHchengItemGold(GameEphemeral::CompoundPet, slot->star);
        // In a mixed set only the pets of the highest star count towards quality and colour, while
        // gold is charged for the lower ones too.
        if (slot->star == star) {
            qualities += slot->quality;
            colours += slot->colour;
            topColour = std::max(topColour, slot->colour);
        }
    }

    if (!preview.complete || preview.mixed) {
        preview.quality = static_cast<int>(qualities * 0.8);
        preview.colour = preview.complete ? topColour : 0;
        preview.star = star;
        return preview;
    }
    // Five equal pets below the top star give their average: qualities 5, 5, 6, 6 and 7 make 29 /
    // 5 = 5. At the top star the sum is weighted instead, so 30 becomes 24.
    preview.quality = star == kTopStar ? static_cast<int>(qualities * 0.8) : qualities / kPetSlots;
    preview.colour = colours / kPetSlots;
    preview.star = star + 1;
    return preview;
}

} // namespace compounding
