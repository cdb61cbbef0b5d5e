/*
 * Turns places into ids and back. A place is snapped to its cell, scaled to whole units and
 * written as two groups of six base-36 digits, longitude before latitude. Cell and room ids differ
 * only in scale, so convertIdToPlace() suits cell ids alone.
 */
#include "core/GameMapDelegate.h"

#include "core/MapCells.h"
#include "core/tables/Truncate.h"

#include <cmath>
#include <string_view>

namespace {

constexpr std::string_view kDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int kBase = 36;
constexpr size_t kCoordinateLength = 6;
constexpr double kCellUnitsPerDegree = 10'000'000;
constexpr double kRoomUnitsPerDegree = 100'000;

/// Cuts rather than rounds: the server must get the same digits from a product a hair below a whole number.
std::string encode(double units)
{
    std::string digits(kCoordinateLength, '0');
    int value = truncateToInt(units);
    // Digits are filled from the right: 37 units become "000011". Six digits hold up to 36^6 - 1,
    // more than the largest 32-bit int, so no high digit is lost.
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit, value /= kBase)
        *digit = kDigits[static_cast<size_t>(value % kBase)];
    return digits;
}

double decode(std::string_view digits)
{
    double units = 0;
    for (const char digit : digits) {
        const size_t value = kDigits.find(digit);
        // A character outside the digit set, lower-case letters included, counts as 0.
        units = units * kBase + (value == std::string_view::npos ? 0 : static_cast<double>(value));
    }
    return units / kCellUnitsPerDegree;
}

std::string idOf(cells::Place place, double unitsPerDegree)
{
    const cells::Place cell = cells::snap(place);
    // Both places are tested because a negative value would give a negative remainder in encode()
    // and index outside kDigits.
    if (!place.isPlace() || !cell.isPlace())
        return {};
    return encode(cell.longitude * unitsPerDegree) + encode(cell.latitude * unitsPerDegree);
}

} // namespace

std::string GameMapDelegate::convertPlaceToId(S_Map_Place place)
{
    return idOf(place, kCellUnitsPerDegree);
}

std::string GameMapDelegate::convertPlaceToChartroom(S_Map_Place place)
{
    return idOf(place, kRoomUnitsPerDegree);
}

GameMapDelegate::S_Map_Place GameMapDelegate::convertIdToPlace(const std::string& id)
{
    if (id.size() != 2 * kCoordinateLength)
        return {};
    const std::string_view digits = id;
    // The latitude is the second half of the id but the first field of the place.
    return cells::snap({decode(digits.substr(kCoordinateLength)), decode(digits.substr(0, kCoordinateLength))});
}

bool GameMapDelegate::placeEqual(S_Map_Place a, S_Map_Place b)
{
    constexpr double kTolerance = 1e-8;
    // The tolerance is a tenth of one cell unit, so neighbouring units stay distinct. Two default
    // places compare as equal.
    return std::abs(a.latitude - b.latitude) <= kTolerance && std::abs(a.longitude - b.longitude) <= kTolerance;
}
