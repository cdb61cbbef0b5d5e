#pragma once

#include <vector>

namespace pack {

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Places the boxes in their order on rows no wider than `width`, and gives the height of all rows.
int placeOnShelves(const std::vector<Box*>& boxes, int width);

/// Places the boxes close together on a roughly square page, as narrow as the largest texture if they allow it, and
/// gives the page.
Box packBoxes(std::vector<Box>& boxes);

} // namespace pack
