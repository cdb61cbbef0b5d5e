#pragma once

#include "ui/faces/PetTile.h"

/// A pet's card in the handbook, shaded unless it is marked as collected. Its pet's inner id is the handbook number.
class PetChartFace : public PetTileOf<PetChartFace> {
public:
    using PetTileOf::PetTileOf;

protected:
    bool initWithDetail() override;
    bool openDetail() override;
};
