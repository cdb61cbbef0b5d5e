#pragma once

#include <array>
#include <optional>

class GameEphemeral;

/// The arithmetic of compounding pets. The screen previews with it and the local server decides by it.
namespace compounding {

constexpr int kPetSlots = 5;
constexpr int kTopStar = 6;

/// How many of the item one pet gives in item mode.
int itemYield(int quality, int breakthrough, int colour);

/// What a pet of the pet mode brings.
struct Offer {
    int star = 0;
    int quality = 1;
    int colour = 0; ///< the catalogue's change_lv
};

/// What the five slots of the pet mode make.
struct Preview {
    /// 0 while a slot is empty; one star more than the five when they share their star (see `shownStars`).
    int star = 0;
    /// The quality value of the new pet; the screen shows one less.
    int quality = 0;
    int colour = 0;
    int gold = 0;
    bool complete = false;
    bool mixed = false;

    int shownStars() const { return star < kTopStar ? star : kTopStar; }
};

/// `added` is the star of the pet just put into a slot, 0 when a slot was emptied.
Preview previewPets(const std::array<std::optional<Offer>, kPetSlots>& slots, int added, const GameEphemeral& prices);

} // namespace compounding
