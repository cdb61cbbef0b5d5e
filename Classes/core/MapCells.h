#pragma once

#include "core/GameMapDelegate.h"

#include <string>
#include <vector>

/// The staggered grid of six-sided cells that the world map lays over real coordinates.
namespace cells {

using Place = GameMapDelegate::S_Map_Place;

constexpr double kHalfColumn = 0.0015; ///< degrees of longitude
constexpr double kHalfRow = 0.0014;    ///< degrees of latitude; odd columns are shifted by this much

/// The place by which the grid names the cell that holds `place`.
Place snap(Place place);
/// The six neighbours of the place's cell, clockwise from the north.
std::vector<Place> neighbours(Place place);
/// A random half, on average, of eighteen places around the place's cell.
std::vector<Place> roamingPlaces(Place place);
/// The ids of the 3 columns of 7 cells around a place, column by column.
std::vector<std::string> blockAround(Place centre);

} // namespace cells
