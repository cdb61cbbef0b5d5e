#pragma once

#include "tools/pack/Build.h"
#include "tools/pack/art/Picture.h"

namespace pack {

/// Turns each pet's recipe into a sheet and an animation file under "bones/pets/", as sources for the later steps.
void buildPets(Build& build);

/// Of the names, those of a pet's face or body ("Face/p048a.png", "Body/p048a.png"), drawn as the pet's sheets draw
/// them, for art sources that reuse them. Other names are passed over. Throws `SourceError`.
std::vector<Picture> drawPetPictures(Build& build, const std::vector<std::string>& names);

} // namespace pack
