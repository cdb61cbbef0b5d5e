#pragma once

#include "tools/pack/Build.h"
#include "tools/pack/art/Picture.h"

namespace pack {

/// Turns the art sources into loose pictures, sheets and the index of all frames.
void buildArt(Build& build);

/// The pictures of those art sources whose paths begin with `prefix`, in the order written.
std::vector<Picture> readPictures(Build& build, std::string_view prefix);

/// The picture as a PNG file, from the cache when it has been drawn before.
std::string picturePng(Build& build, const Picture& picture);

} // namespace pack
