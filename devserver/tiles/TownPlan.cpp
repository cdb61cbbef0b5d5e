/*
 * Computes the layout of the land from coordinates alone, without storing anything between calls.
 * Hashed noise answers numbered questions about a place; Region and Block derive their shape and
 * use from it, and rivers and sea add sines and blended noise. regionsIn and blocksIn list what a
 * window touches, and the river and sea functions can be asked about any point. Since the answers
 * depend only on their inputs, separate pictures agree where they meet, and changing a seed,
 * factor or question number redraws the land.
 */
#include "devserver/tiles/TownPlan.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace devserver::town {
namespace {

constexpr std::uint32_t kSeaSeed = 0x2344B7F4u;
constexpr double kRiverSpacing = 1150;
/// The widths of the sea's swells, from the coast's long sweep to its small bays, and their weights.
constexpr double kSwells[] = {9000, 2300, 520};
// The weights add up to 1, which keeps seaDepth within 0 to 1 like the noise it blends.
constexpr double kSwellWeights[] = {0.72, 0.22, 0.06};

// Each step can be undone, so different inputs give different results. Zero stays zero, though,
// which is why seedOf adds a constant to the row before scrambling it.
std::uint32_t scramble(std::uint32_t bits)
{
    for (const std::uint32_t factor : {0x7FEB352Du, 0x846CA68Bu})
        bits = (bits ^ bits >> 15) * factor;
    return bits ^ bits >> 16;
}

double noise(std::uint32_t seed, int column, int row, int question)
{
    // Negative columns, rows and questions wrap to large unsigned values, which is well defined,
    // so places left of or above the origin work like others.
    const std::uint32_t bits = seed ^ static_cast<std::uint32_t>(column) * 0x9E3779B1u ^
                               static_cast<std::uint32_t>(row) * 0x85EBCA77u ^
                               static_cast<std::uint32_t>(question) * 0xC2B2AE3Du;
    // The divisor is one more than the largest 32-bit value, so the result stays below 1 and can
    // be scaled to an array index.
    return scramble(bits) / 4294967296.0;
}

std::uint32_t seedOf(const Region& region)
{
    return scramble(static_cast<std::uint32_t>(region.column) * 0x27D4EB2Fu ^
                    scramble(static_cast<std::uint32_t>(region.row) + 0x165667B1u));
}

/// One of the choices, the same for every question of the region.
template <class T, std::size_t count>
T choose(int column, int row, int question, const T (&choices)[count])
{
    return choices[static_cast<std::size_t>(noise(0x51ED270Bu, column, row, question) * count)];
}

// Turning by the negative angle undoes it; toTown and toLattice rely on that to be each other's
// inverse.
Point turned(Point point, double angle)
{
    const double cos = std::cos(angle);
    const double sin = std::sin(angle);
    return {point.x * cos - point.y * sin, point.x * sin + point.y * cos};
}

// The result depends only on the region and the crossing's own numbers, so the up to four blocks
// that share a crossing get exactly the same corner. The sines bend whole streets, while the stray
// moves single crossings by up to half of region.stray on each axis.
Point crossing(const Region& region, int column, int row)
{
    const std::uint32_t seed = seedOf(region);
    const Point bend{std::sin(row * 0.83) * region.bend, std::sin(column * 0.71) * region.bend};
    const Point stray{noise(seed, column, row, -1) - 0.5, noise(seed, column, row, -2) - 0.5};
    return region.toTown(Point{column * region.step.x, row * region.step.y} + bend + stray * region.stray);
}

// Districts several blocks wide lean towards town or country, and so does the whole region.
Block::Use useOf(const Region& region, int column, int row)
{
    using enum Block::Use;
    constexpr Block::Use kTownToCountry[] = {Market, Houses, Houses, Market, Houses, Houses, Park,
                                             Houses, Pond,   Park,   Field,  Wood,   Field,  Wood};
    constexpr Block::Use kCountry[] = {Field, Field, Wood, Field, Pond, Wood, Field, Houses, Wood, Field};
    // Two sines, shifted and divided into the range 0 to 1, vary slowly from block to block, which
    // is what forms the districts.
    const double district = (std::sin(column * 0.9 + row * 0.35) + std::sin(row * 0.8 - column * 0.3) + 2) / 4;
    const double chance = noise(seedOf(region), column, row, -3);
    if (region.rural)
        return kCountry[static_cast<std::size_t>(chance * std::size(kCountry))];
    // The upper clamp keeps the index at 13 or below. With district and chance both 0.5 and
    // greenness 0, the sum is 0.5 and picks entry 7, Houses; a greenness of 0.45 makes it 0.95 and
    // picks entry 13, Wood.
    const double greenness = std::clamp(district * 0.4 + chance * 0.6 + region.greenness, 0.0, 0.999);
    return kTownToCountry[static_cast<std::size_t>(greenness * std::size(kTownToCountry))];
}

// The traits of a band's river: width is a factor from 0.6 to 1.6, while sweep and bendLength are
// in pixels.
struct River {
    bool flows;
    double width;
    double sweep;
    double bendLength;
};

River riverOf(int band)
{
    return {noise(0x3C6EF372u, band, 0, 1) < 0.62, 0.6 + noise(0x3C6EF372u, band, 0, 2),
            50 + noise(0x3C6EF372u, band, 0, 3) * 170, 190 + noise(0x3C6EF372u, band, 0, 4) * 180};
}

// Band n is centred on y = 1150n and reaches 575 each way: 1700 belongs to band 1, 1800 to band 2.
// A river's line swings at most 246 from its centre, so it never leaves its band.
int bandOf(double y)
{
    return static_cast<int>(std::round(y / kRiverSpacing));
}

double riverAt(double x, int band, const River& river)
{
    return band * kRiverSpacing + std::sin(x / river.bendLength + band * 2.1) * river.sweep +
           std::sin(x / 97 + band) * 26;
}

// Eases from 0 to 1 with a slope of zero at both ends, so the swells show no crease where two
// squares meet.
double smooth(double t)
{
    return t * t * (3 - 2 * t);
}

/// Between the values of the corners of its square of the given width.
double swell(Point point, double width, int layer)
{
    const double x = point.x / width;
    const double y = point.y / width;
    // Rounding down, not towards zero, keeps the fractions below within 0 to 1 for negative
    // coordinates too.
    const double left = std::floor(x);
    const double top = std::floor(y);
    const auto corner = [&](double column, double row) {
        return noise(kSeaSeed, static_cast<int>(column), static_cast<int>(row), layer);
    };
    const double across = smooth(x - left);
    const double down = smooth(y - top);
    const double upper = corner(left, top) + (corner(left + 1, top) - corner(left, top)) * across;
    const double lower = corner(left, top + 1) + (corner(left + 1, top + 1) - corner(left, top + 1)) * across;
    return upper + (lower - upper) * down;
}

} // namespace

Region::Region(int column, int row) : column(column), row(row)
{
    constexpr double kAngles[] = {-0.26, 0, 0.21, 0.52, std::numbers::pi / 4, -0.55, 0.1, -0.12};
    constexpr double kGreenness[] = {-0.35, -0.2, -0.1, 0, 0, 0.1, 0.2, 0.45};
    constexpr int kAvenues[] = {2, 3, 3, 4};
    angle = choose(column, row, 1, kAngles) + (noise(0x51ED270Bu, column, row, 2) - 0.5) * 0.1;
    const double size = 105 + noise(0x51ED270Bu, column, row, 3) * 75;
    const double stretch = 0.7 + noise(0x51ED270Bu, column, row, 4) * 0.7;
    // The stretch changes the proportions but not the area: a size of 140 and a stretch of 1.21
    // give steps of 154 and about 127.
    step = {size * std::sqrt(stretch), size / std::sqrt(stretch)};
    bend = noise(0x51ED270Bu, column, row, 5) * 34;
    stray = 4 + noise(0x51ED270Bu, column, row, 6) * 20;
    greenness = choose(column, row, 7, kGreenness);
    avenueEvery = choose(column, row, 8, kAvenues);
    rural = noise(0x51ED270Bu, column, row, 12) < 0.14;
}

Point Region::toTown(Point lattice) const
{
    // The lattice's origin is the middle of the region, so the pattern turns around that point.
    return (topLeft() + bottomRight()) * 0.5 + turned(lattice, angle);
}

Point Region::toLattice(Point place) const
{
    return turned(place - (topLeft() + bottomRight()) * 0.5, -angle);
}

// Keeps the region's address, so the region must outlive the block. The corners run around the
// block, which Block::at and the street painting count on.
Block::Block(const Region& region, int column, int row)
    : region(&region), column(column),
      row(row), corners{crossing(region, column, row), crossing(region, column + 1, row),
                        crossing(region, column + 1, row + 1), crossing(region, column, row + 1)},
      use(useOf(region, column, row))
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
    // Crossings and land use ask questions -1 to -3 with the same seed, so callers should stay
    // with numbers from 0 up.
    return noise(seedOf(*region), column, row, question);
}

std::vector<Region> regionsIn(Point topLeft, Point bottomRight)
{
    std::vector<Region> regions;
    // Rounding down matters left of zero: a window from x = -10 to 590 covers columns -1 and 0.
    for (int row = static_cast<int>(std::floor(topLeft.y / Region::kSide));
         row <= static_cast<int>(std::floor(bottomRight.y / Region::kSide)); ++row)
        for (int column = static_cast<int>(std::floor(topLeft.x / Region::kSide));
             column <= static_cast<int>(std::floor(bottomRight.x / Region::kSide)); ++column)
            regions.emplace_back(column, row);
    return regions;
}

std::vector<Block> blocksIn(const Region& region, Point topLeft, Point bottomRight)
{
    constexpr double kReach = 20;
    const Point from{std::max(topLeft.x, region.topLeft().x) - kReach,
                     std::max(topLeft.y, region.topLeft().y) - kReach};
    const Point to{std::min(bottomRight.x, region.bottomRight().x) + kReach,
                   std::min(bottomRight.y, region.bottomRight().y) + kReach};
    if (from.x >= to.x || from.y >= to.y)
        return {};

    // The window's corners in the region's plane bound the crossings that can reach into it.
    const std::array<Point, 4> corners{region.toLattice(from), region.toLattice({to.x, from.y}), region.toLattice(to),
                                       region.toLattice({from.x, to.y})};
    const auto [west, east] = std::ranges::minmax(corners, {}, &Point::x);
    const auto [north, south] = std::ranges::minmax(corners, {}, &Point::y);
    // Bend and stray can move a crossing off its regular place by less than this, so no block is
    // missed.
    const double slack = region.bend + region.stray;
    const auto first = [&](double value, double step) {
        // A block reaches from its column to the next, so the search starts one earlier. For a
        // value of 300, a slack of 50 and a step of 120, it starts at 1, and `last` ends at 3.
        return static_cast<int>(std::floor((value - slack) / step)) - 1;
    };
    const auto last = [&](double value, double step) {
        return static_cast<int>(std::floor((value + slack) / step)) + 1;
    };

    std::vector<Block> blocks;
    for (int row = first(north.y, region.step.y); row <= last(south.y, region.step.y); ++row) {
        for (int column = first(west.x, region.step.x); column <= last(east.x, region.step.x); ++column) {
            Block block(region, column, row);
            const auto [left, right] = std::ranges::minmax(block.corners, {}, &Point::x);
            const auto [top, bottom] = std::ranges::minmax(block.corners, {}, &Point::y);
            // Compares bounding boxes, so a slanted block that only comes near the window may be
            // kept as well.
            if (right.x > from.x && left.x < to.x && bottom.y > from.y && top.y < to.y)
                blocks.push_back(block);
        }
    }
    return blocks;
}

std::vector<Point> riverNear(double left, double right, double y)
{
    constexpr double kStep = 12;
    const int band = bandOf(y);
    const River river = riverOf(band);
    std::vector<Point> line;
    if (!river.flows)
        return line;
    // Points sit at multiples of 12 wherever the window starts, so neighbouring pictures trace the
    // same line. A left edge of -65 starts at -72, and the last point lies at or just past the
    // right edge.
    const double first = std::floor(left / kStep) * kStep;
    for (int step = 0; first + step * kStep < right + kStep; ++step) {
        const double x = first + step * kStep;
        line.push_back({x, riverAt(x, band, river)});
    }
    return line;
}

double riverWidthNear(double y)
{
    return riverOf(bandOf(y)).width;
}

double distanceToRiver(Point point)
{
    const int band = bandOf(point.y);
    const River river = riverOf(band);
    if (!river.flows)
        return kRiverSpacing;
    // Measured straight up or down and divided by the width, so fixed limits grow with the river:
    // 80 pixels from one of width 1.6 count as 50. Without a river, the band spacing is returned,
    // which exceeds the limits the painting uses.
    return std::abs(point.y - riverAt(point.x, band, river)) / river.width;
}

double seaDepth(Point point)
{
    double depth = 0;
    for (std::size_t layer = 0; layer < std::size(kSwells); ++layer)
        depth += swell(point, kSwells[layer], static_cast<int>(layer)) * kSwellWeights[layer];
    return depth;
}

} // namespace devserver::town
