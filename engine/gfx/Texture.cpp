/*
 * Merges edits of a canvas into one span of rows, which stays pending until it is taken and
 * thereby emptied.
 */
#include "engine/gfx/Texture.h"

#include <algorithm>
#include <utility>

namespace engine {

Image& Texture::editCanvas(Rows rows)
{
    if (edited_.begin == edited_.end)
        edited_ = rows;
    else
        edited_ = {std::min(edited_.begin, rows.begin), std::max(edited_.end, rows.end)};
    return canvas_;
}

Texture::Rows Texture::takeEditedRows()
{
    return std::exchange(edited_, {});
}

} // namespace engine
