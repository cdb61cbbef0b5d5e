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

/// The two files of a sheet.
struct PackedSheet {
    std::string texture;
    std::string description;
};

/// Packs a sheet for a step that makes its own. `stem` is its path without extension. When the step adds both files
/// as sources, the frames join the index.
PackedSheet packSheet(Build& build, const std::string& stem, const std::vector<Picture>& frames);

} // namespace pack
