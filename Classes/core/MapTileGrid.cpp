#include "core/MapTileGrid.h"

#include "core/tables/Truncate.h"

#include <cmath>

namespace tiles {
namespace {

/// A tile's own place lies on its border; without this nudge it could snap into the neighbour.
constexpr double kNudge = 2e-7;

double snapAxis(double degrees, double span, int scale)
{
    return truncateToInt(std::floor((degrees + kNudge) / span / scale)) * span * scale;
}

} // namespace

int scaleOf(int zoom)
{
    constexpr int kFarthest = 8;
    constexpr int kClosest = 18;
    return zoom >= kFarthest && zoom < kClosest ? 1 << (kClosest - zoom) : 1;
}

Place snap(Place place, int zoom)
{
    const int scale = scaleOf(zoom);
    return {snapAxis(place.latitude, kSpan.latitude, scale), snapAxis(place.longitude, kSpan.longitude, scale)};
}

} // namespace tiles
