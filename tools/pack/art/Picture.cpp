/*
 * Parses and checks the attribute texts that describe a picture's geometry. The size comes first
 * because the default view and the limits of the slice depend on it. Fields are filled in along
 * the way, so a picture may be partly changed when this throws.
 */
#include "tools/pack/art/Picture.h"

#include "tools/pack/SourceError.h"
#include "tools/pack/Text.h"

#include <algorithm>
#include <cmath>

namespace pack {

void setGeometry(Picture& picture, std::string_view size, std::string_view view, std::string_view slice)
{
    const std::vector<double> sides = toNumbers(size);
    const auto fits = [](double side) { return side >= 1 && side <= kLargestSide; };
    if (sides.empty() || sides.size() > 2 || !std::all_of(sides.begin(), sides.end(), fits))
        throw BadValue(fmt::format("size must be one or two numbers from 1 to {}", kLargestSide));
    // A single number is both front and back, so "64" makes a square.
    picture.width = int(std::lround(sides.front()));
    picture.height = int(std::lround(sides.back()));

    // Without a view, one unit of the drawing is one pixel.
    picture.view = {0, 0, double(picture.width), double(picture.height)};
    if (const std::vector<double> box = toNumbers(view); !box.empty()) {
        if (box.size() != 4 || box[2] <= 0 || box[3] <= 0)
            throw BadValue("view must be x, y, width and height");
        std::copy(box.begin(), box.end(), picture.view.begin());
    }

    const std::vector<double> given = toNumbers(slice);
    if (given.empty())
        return;
    // Of the counts, only 1, 2 and 4 divide 4 evenly.
    if (4 % given.size() != 0)
        throw BadValue("slice must be one, two or four numbers");
    auto& insets = picture.slice.emplace();
    // Shorter lists repeat: "8 4" gives left 8, top 4, right 8, bottom 4. Fractions are cut off.
    for (std::size_t side = 0; side < insets.size(); ++side)
        insets[side] = int(given[side % given.size()]);
    if (std::ranges::min(insets) < 0 || insets[0] + insets[2] > picture.width || insets[1] + insets[3] > picture.height)
        throw BadValue("the slice insets do not fit in the picture");
}

} // namespace pack
