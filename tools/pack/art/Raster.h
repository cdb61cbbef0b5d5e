#pragma once

#include "tools/pack/art/Image.h"
#include "tools/pack/art/Picture.h"

namespace pack {

/// Throws `SourceError`.
Image rasterise(const Picture& picture);

/// A cache key: equal for pictures that look the same, whatever their names and files.
std::string rasterKey(const Picture& picture);

} // namespace pack
