#pragma once

#include "tools/pack/art/Element.h"

#include <array>
#include <optional>
#include <string>

namespace pack {

/// No texture may be wider or taller than this.
constexpr int kLargestSide = 4096;

/// One picture of an art source with its templates, loops and expressions worked out.
struct Picture {
    std::string name;
    /// The art source that asks for it.
    std::string source;
    int width = 0;
    int height = 0;
    /// The part of the drawing that fills the picture: x, y, width, height.
    std::array<double, 4> view{};
    /// Nine-slice insets: left, top, right, bottom.
    std::optional<std::array<int, 4>> slice;
    /// A group that still holds the shorthands and carries the place of the <picture> element.
    Element drawing;
};

/// Fills in size, view and slice from the attribute texts, the last two of which may be empty. Throws `BadValue`.
void setGeometry(Picture& picture, std::string_view size, std::string_view view, std::string_view slice);

} // namespace pack
