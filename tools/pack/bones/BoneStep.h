#pragma once

#include "tools/pack/Build.h"

namespace pack {

/// Copies the skeletal animations, writes a file for each member of a family, and refuses a faulty one.
void buildBones(Build& build);

} // namespace pack
