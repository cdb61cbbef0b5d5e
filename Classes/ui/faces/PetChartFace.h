#pragma once

#include "ui/faces/PetTile.h"

/// A pet's card in the handbook, a silhouette unless it is marked as collected. Its pet's inner id is the handbook
/// number.
class PetChartFace : public PetTileOf<PetChartFace> {
public:
    using PetTileOf::PetTileOf;

    /// The shape of a portrait ("Face/PID.png") without its card, which a pet not collected shows in one colour.
    static std::string silhouettePicture(const std::string& portrait);

protected:
    bool initWithDetail() override;
    bool openDetail() override;
};
