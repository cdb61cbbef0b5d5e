#pragma once

#include "engine/ui/layout/WidgetSpec.h"

namespace engine {

class Widget;

/// A widget of a layout that has been made and measured but not yet placed.
struct LayoutItem {
    const WidgetSpec* spec;
    Widget* widget; // null for a ruler
    Placement placement;
    Size size;
    std::vector<LayoutItem> children;
};

/// Gives the children of a row, column or grid their places in it, and answers the size that they need.
Size arrangeFlow(const WidgetSpec& container, std::vector<LayoutItem>& children);

} // namespace engine
