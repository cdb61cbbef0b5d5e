#pragma once

#include "engine/ui/layout/LayoutValue.h"

namespace engine {

/// Lays the keys of a style, an include or an entry over those gathered so far. Shorthands are spelled out, a new place
/// or size displaces an older one that it contradicts, and children, decoration and animations add up.
void mergeLayoutKeys(LayoutValue& gathered, LayoutValue layer);

} // namespace engine
