#pragma once

#include "tools/pack/art/Expression.h"
#include "tools/pack/art/Picture.h"

#include <map>
#include <vector>

namespace pack {

/// The variables, templates and SVG definitions of the shared library or of one source file.
struct Definitions {
    Scope scope;
    std::map<std::string, Element, std::less<>> templates;
    std::map<std::string, Element, std::less<>> defs;
};

/// Merges the library's files, whose variables may refer to each other in any order. Throws `SourceError`.
Definitions loadLibrary(const std::vector<Element>& files);

/// The pictures of one source file, each complete in itself. Throws `SourceError`.
std::vector<Picture> expandPictures(const Element& file, const Definitions& library);

} // namespace pack
