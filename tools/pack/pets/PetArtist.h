#pragma once

#include "tools/pack/art/ArtSource.h"
#include "tools/pack/pets/PetRecipe.h"

namespace pack {

/// What goes into one pet's own files.
struct PetArt {
    /// The frames of its sheet: body, close-up and the pictures of its bones.
    std::vector<Picture> frames;
    /// The text of its animation file.
    std::string skeleton;
};

/// `parts` holds the templates that recipes name. Throws `SourceError`.
PetArt drawPet(const PetRecipe& recipe, const Definitions& parts);
/// `Face/PID.png`: the pet's head on its card.
Picture drawPetFace(const PetRecipe& recipe, const Definitions& parts);
/// `Silhouette/PID.png`: the same head alone, all in white, so that only its shape counts.
Picture drawPetSilhouette(const PetRecipe& recipe, const Definitions& parts);

} // namespace pack
