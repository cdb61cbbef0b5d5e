#pragma once

#include "engine/ui/Layouts.h"

namespace engine {

struct WidgetSpec;

/// Makes and places the widgets of a whole layout on a screen of the given size.
Widget* buildLayout(const WidgetSpec& root, Size screen, const TextLookUp& texts);

/// Makes the one widget that a description is of, with its own look and switches but no place, size or children.
Widget* makeWidget(const WidgetSpec& spec, const TextLookUp& texts);

} // namespace engine
