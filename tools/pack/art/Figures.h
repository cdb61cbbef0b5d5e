#pragma once

#include "tools/pack/art/Picture.h"

namespace pack {

/// Turns a <label>, <digits>, <emoji>, <reuse> or <star> of the picture into a group of simpler elements, and leaves
/// SVG's own elements as they are. Throws `BadValue` for any other tag.
void lowerFigure(Element& element, const Picture& picture);

} // namespace pack
