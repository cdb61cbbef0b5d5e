#pragma once

#include "core/GameMapDelegate.h"

/// The square grid of the world map's background pictures.
namespace tiles {

using Place = GameMapDelegate::S_Map_Place;

/// The degrees that a tile covers at the closest zoom.
constexpr Place kSpan{0.001975, 0.0022975};

/// How many times wider than that a tile of the zoom is; 1 for a zoom outside 8 to 17.
int scaleOf(int zoom);
/// The place by which the tile that holds `place` is named.
Place snap(Place place, int zoom);

} // namespace tiles
