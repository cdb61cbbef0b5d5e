/*
 * Sets boxes side by side in rows, tallest first, on a page that starts about square and is
 * widened and filled anew while it is too high.
 */
#include "tools/pack/art/Shelves.h"

#include "tools/pack/art/Picture.h"

#include <algorithm>
#include <cmath>

namespace pack {

int placeOnShelves(const std::vector<Box*>& boxes, int width)
{
    int x = 0;
    int top = 0;
    int bottom = 0;
    for (Box* box : boxes) {
        if (x + box->width > width) {
            x = 0;
            top = bottom;
        }
        box->x = x;
        box->y = top;
        x += box->width;
        bottom = std::max(bottom, top + box->height);
    }
    return bottom;
}

Box packBoxes(std::vector<Box>& boxes)
{
    constexpr double kSlack = 1.15;
    constexpr int kWidening = 64;
    std::vector<Box*> tallestFirst;
    double area = 0;
    Box page;
    for (Box& box : boxes) {
        tallestFirst.push_back(&box);
        area += box.width * box.height;
        page.width = std::max(page.width, box.width);
    }
    std::ranges::stable_sort(tallestFirst, std::greater(), &Box::height);
    page.width = std::max(page.width, std::min(int(std::sqrt(area) * kSlack), kLargestSide));
    // Each try overwrites the positions that the one before wrote. At the width limit the loop
    // ends even if the page is still too high, so the height given can exceed kLargestSide.
    while ((page.height = placeOnShelves(tallestFirst, page.width)) > kLargestSide && page.width < kLargestSide)
        page.width = std::min(page.width + kWidening, kLargestSide);
    return page;
}

} // namespace pack
