#pragma once

#include "tools/pack/art/Element.h"

#include <map>

namespace pack {

/// Replaces the gradient and filter shorthands of one picture by references to SVG definitions, which it collects.
class Shorthands {
public:
    /// Looks at the element's own attributes only. Throws `BadValue`.
    void lower(Element& element);

    /// The gradients and filters that the lowered elements refer to.
    const std::string& definitions() const { return definitions_; }

private:
    std::map<std::string, std::string> ids_;
    std::string definitions_;
};

} // namespace pack
