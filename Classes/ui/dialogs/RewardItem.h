#pragma once

#include "ui/LayoutWidget.h"

/// One entry of the reward dialog, which fades in.
class RewardItem : public LayoutWidget {
public:
    enum Kind : int {
        kGold = 0,
        kDiamonds = 1,
        kExperience = 2,
        kPet = 3,
        kItem = 4,
        kSoul = 5,
        kStamina = 6,
        kHonour = 7,
        kPiece = 8,
        kBadge = 11,
        kNote124 = 101,
        kNote125 = 102,
    };

    /// Null for a kind that it does not know.
    static RewardItem* create(Kind kind, int amount, int id, int level);

    /// The picture of a currency; empty for any other kind.
    static std::string pictureOf(Kind kind);

private:
    bool build(Kind kind, int amount, int id, int level);
};
