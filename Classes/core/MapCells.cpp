#include "core/MapCells.h"

#include "core/tables/Truncate.h"

#include <cmath>
#include <cstdlib>
#include <span>

namespace cells {
namespace {

/// A cell's own place lies on its border, and its id loses up to 1e-7 degrees. Without this nudge either could snap
/// into the neighbour.
constexpr double kNudge = 2e-7;

constexpr size_t kNeighbourCount = 6;
constexpr Place kOffsets[] = {
    {0.0028, 0}, {0.0014, 0.003}, {-0.0014, 0.003}, {-0.0028, 0},      {-0.0014, -0.003}, {0.0014, -0.003},
    {0.0056, 0}, {-0.0056, 0},    {-0.0042, 0.003}, {-0.0042, -0.003}, {0.0042, 0.003},   {0.0042, -0.003},
    {0, 0.003},  {0, -0.003},     {-0.0028, 0.003}, {-0.0028, -0.003}, {0.0028, 0.003},   {0.0028, -0.003},
};

std::vector<Place> around(Place place, std::span<const Place> offsets)
{
    const Place cell = snap(place);
    std::vector<Place> places;
    for (const Place& offset : offsets)
        places.push_back({cell.latitude + offset.latitude, cell.longitude + offset.longitude});
    return places;
}

} // namespace

// The order of the operations decides the last bit, and with it the digits of an id.
Place snap(Place place)
{
    const int column = truncateToInt(std::floor((place.longitude + kNudge) / kHalfColumn * 0.5));
    const double shift = column % 2 == 1 ? 0.5 : 0.0;
    const int row = truncateToInt(std::floor((place.latitude + kNudge) / kHalfRow * 0.5 - shift));
    return {(row + shift) * kHalfRow * 2, column * kHalfColumn * 2};
}

std::vector<Place> neighbours(Place place)
{
    return around(place, std::span(kOffsets).first(kNeighbourCount));
}

std::vector<Place> roamingPlaces(Place place)
{
    std::vector<Place> kept;
    for (const Place& candidate : around(place, kOffsets)) {
        if (lrand48() & 1)
            kept.push_back(candidate);
    }
    return kept;
}

std::vector<std::string> blockAround(Place centre)
{
    std::vector<std::string> ids;
    for (int column = -1; column <= 1; ++column) {
        for (int row = -3; row <= 3; ++row) {
            ids.push_back(GameMapDelegate::convertPlaceToId(
                {centre.latitude + row * kHalfRow * 2, centre.longitude + column * kHalfColumn * 2}));
        }
    }
    return ids;
}

} // namespace cells
