#pragma once

#include "tools/pack/Build.h"

namespace pack {

/// Turns each pet's recipe into a sheet and an animation file under "bones/pets/", as sources for the later steps.
void buildPets(Build& build);

} // namespace pack
