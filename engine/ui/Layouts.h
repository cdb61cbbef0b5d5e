#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// Gives the text of an id in a category; the empty category is the default table.
using TextLookUp = std::function<std::string(const std::string& id, const std::string& category)>;

/// Until a look-up is installed, a layout shows its text ids.
void setLayoutTextLookUp(TextLookUp lookUp);

/// Builds the widgets of a layout file (docs/layouts.md), which is read only once. The root stands at the origin with
/// its anchor at its lower left. A missing or broken file is reported and gives null.
Widget* loadLayout(const std::string& path);

} // namespace engine
