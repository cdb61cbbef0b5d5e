#pragma once

#include "ui/faces/PetTile.h"

/// A tile of the avatar choice: a pet's portrait in a player's plain frame.
class PlayerIconFace : public PetTileOf<PlayerIconFace> {
public:
    using PetTileOf::PetTileOf;

protected:
    bool initWithDetail() override;
};
