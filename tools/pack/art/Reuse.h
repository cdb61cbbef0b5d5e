#pragma once

#include "tools/pack/art/Picture.h"

namespace pack {

/// Whether the drawing holds a <reuse> element.
bool reusesPictures(const Element& drawing);

/// The pictures that <reuse> elements name, each once.
std::vector<std::string> reusedNames(const std::vector<Picture>& pictures);

/// Puts into each <reuse> element the drawing and view of the picture it names. Throws `SourceError`.
void resolveReuse(std::vector<Picture>& pictures);

} // namespace pack
