#pragma once

#include "tools/pack/Build.h"

namespace pack {

/// Brings the pack up to date with its sources. Returns false when it already was, having only looked at file dates.
/// Throws at the first broken source, and refuses an output folder that holds something other than a pack.
bool buildPack(const Folders& folders);

} // namespace pack
