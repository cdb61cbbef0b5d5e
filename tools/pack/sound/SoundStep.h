#pragma once

#include "tools/pack/Build.h"

namespace pack {

/// Turns the scores into MP3 files.
void buildSounds(Build& build);

} // namespace pack
