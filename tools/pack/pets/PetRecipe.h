#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Json.h"

#include <string>
#include <vector>

namespace pack {

/// One bone of one pet.
struct PetBone {
    std::string name;
    /// Empty for a bone that stands on the ground.
    std::string parent;
    /// The templates drawn on it, separated by blanks; there may be none.
    std::string parts;
    /// It has a picture for each; the first is shown at rest.
    std::vector<std::string> moods;
    bool far = false;
    /// In points from the pet's origin, y down.
    engine::Vec2 at;
    /// Negative when mirrored.
    float scale = 1;
    float turn = 0;
};

/// One form of one family, with all that it inherits worked in.
struct PetRecipe {
    std::string pid;
    std::string rig;
    /// What the templates see. A value may use those before it.
    std::vector<std::pair<std::string, std::string>> variables;
    /// From back to front.
    std::vector<PetBone> bones;
    /// Where it stands in the recipe file.
    int line = 0;

    /// Throws `BadValue` when there is none.
    const PetBone& bone(std::string_view name) const;

    /// Equal for recipes that give the same pet.
    std::string fingerprint() const;
};

constexpr const char* kPetRecipeFile = "pets/recipes.json";

/// Every form of every family. Throws `SourceError`.
std::vector<PetRecipe> readPetRecipes(const engine::JsonDocument& recipes, engine::Json anatomy);

} // namespace pack
