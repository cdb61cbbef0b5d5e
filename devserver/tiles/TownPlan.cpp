#include "devserver/tiles/TownPlan.h"

#include <algorithm>
#include <cmath>

namespace devserver::town {
namespace {

/// From one crossing to the next, along and across the lattice.
constexpr Point kAlong{142, -38};
constexpr Point kAcross{38, 142};
constexpr double kRiverSpacing = 1150;

double noise(int column, int row, int question)
{
    std::uint32_t bits = static_cast<std::uint32_t>(column) * 0x9E3779B1u ^
                         static_cast<std::uint32_t>(row) * 0x85EBCA77u ^
                         static_cast<std::uint32_t>(question) * 0xC2B2AE3Du;
    for (const std::uint32_t factor : {0x7FEB352Du, 0x846CA68Bu})
        bits = (bits ^ bits >> 15) * factor;
    return (bits ^ bits >> 16) / 4294967296.0;
}

Point crossing(int column, int row)
{
    const Point bend{std::sin(row * 0.83) * 22, std::sin(column * 0.71) * 22};
    const Point jitter{noise(column, row, -1) - 0.5, noise(column, row, -2) - 0.5};
    return kAlong * column + kAcross * row + bend + jitter * 18;
}

// Districts several blocks wide lean towards town or country.
Block::Use useOf(int column, int row)
{
    using enum Block::Use;
    constexpr Block::Use kTownToCountry[] = {Market, Houses, Houses, Market, Houses, Houses, Park,
                                             Houses, Pond,   Park,   Field,  Wood,   Field,  Wood};
    const double district = (std::sin(column * 0.9 + row * 0.35) + std::sin(row * 0.8 - column * 0.3) + 2) / 4;
    const double greenness = district * 0.4 + noise(column, row, -3) * 0.6;
    return kTownToCountry[static_cast<std::size_t>(greenness * std::size(kTownToCountry))];
}

double riverAt(double x, double number)
{
    return number * kRiverSpacing + std::sin(x / 260 + number * 2.1) * 120 + std::sin(x / 97 + number) * 26;
}

} // namespace

Block::Block(int column, int row)
    : column(column), row(row), corners{crossing(column, row), crossing(column + 1, row), crossing(column + 1, row + 1),
                                        crossing(column, row + 1)},
      use(useOf(column, row))
{
}

Point Block::at(double across, double down) const
{
    const Point top = corners[0] + (corners[1] - corners[0]) * across;
    const Point bottom = corners[3] + (corners[2] - corners[3]) * across;
    return top + (bottom - top) * down;
}

double Block::chance(int question) const
{
    return noise(column, row, question);
}

std::vector<Block> blocksIn(Point topLeft, Point bottomRight)
{
    constexpr double kReach = 20;
    const auto steps = [](Point point, Point step) {
        return static_cast<int>(
            std::floor((point.x * step.x + point.y * step.y) / (step.x * step.x + step.y * step.y)));
    };
    std::vector<Block> blocks;
    for (int row = steps(topLeft, kAcross) - 1; row <= steps(bottomRight, kAcross) + 1; ++row) {
        const int last = steps({bottomRight.x, topLeft.y}, kAlong) + 1;
        for (int column = steps({topLeft.x, bottomRight.y}, kAlong) - 1; column <= last; ++column) {
            const Block block(column, row);
            const auto [west, east] = std::ranges::minmax(block.corners, {}, &Point::x);
            const auto [north, south] = std::ranges::minmax(block.corners, {}, &Point::y);
            if (east.x > topLeft.x - kReach && west.x < bottomRight.x + kReach && south.y > topLeft.y - kReach &&
                north.y < bottomRight.y + kReach)
                blocks.push_back(block);
        }
    }
    return blocks;
}

std::vector<Point> riverNear(double left, double right, double y)
{
    constexpr double kStep = 12;
    std::vector<Point> line;
    const double first = std::floor(left / kStep) * kStep;
    for (int step = 0; first + step * kStep < right + kStep; ++step) {
        const double x = first + step * kStep;
        line.push_back({x, riverAt(x, std::round(y / kRiverSpacing))});
    }
    return line;
}

double distanceToRiver(Point point)
{
    return std::abs(point.y - riverAt(point.x, std::round(point.y / kRiverSpacing)));
}

} // namespace devserver::town
