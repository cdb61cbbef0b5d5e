#pragma once

#include "tools/pack/art/Image.h"

#include <string>

namespace pack {

/// The family that labels are set in, always in bold.
constexpr const char* kLabelFamily = "Quicksand";

/// The width of a label at font size 1.
double labelWidth(const std::string& text);

/// One glyph of the colour emoji font, 128 pixels high. Throws `BadValue` when the font lacks it.
Image drawEmoji(const std::string& emoji);

} // namespace pack
