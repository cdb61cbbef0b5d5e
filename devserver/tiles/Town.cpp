/*
 * Turns a view of the invented land into a PNG. drawTown converts the view's centre to town
 * pixels, asks the town plan for the regions and blocks in the window, and paints them in layers:
 * blocks, river, avenues, ring roads, sea. Each layer paints over what the earlier ones left on
 * the shared canvas, so their order is part of the picture. Random traits come from Block::chance,
 * which answers by position and not by order of asking, so a block gets the same trees and roofs
 * whichever picture it appears in.
 */
#include "devserver/tiles/Town.h"

#include "core/MapTileGrid.h"
#include "devserver/tiles/TownPlan.h"

#include <algorithm>
#include <cmath>

namespace devserver {
namespace {

using town::Block;
using town::Region;

constexpr double kTileSide = 256;
/// Nothing is built or planted this near the middle of a river.
constexpr double kBank = 58;

constexpr Ink kShadow = 0xD8503018;
constexpr Ink kWater = 0x86CFEA;
constexpr Ink kShallows = 0xA9E2F0;
constexpr Ink kBeach = 0xF3E6BC;
constexpr Ink kPath = 0xF1E8C4;

/// The lit and the shaded side of something.
struct Shades {
    Ink lit;
    Ink shaded;
};

// A repeated entry comes up more often: the first roof falls to about a third of the houses, each
// of the others to a sixth.
constexpr Shades kRoofs[] = {{0xF2A083, 0xDC8468}, {0xF6BE7E, 0xE2A260}, {0xF2A083, 0xDC8468},
                             {0x9FC3DE, 0x82A8C8}, {0xEDB3B5, 0xD8969C}, {0xFBEBCB, 0xE5CFA6}};
constexpr Shades kCrowns[] = {{0x9AD37B, 0x72B862}, {0x86C878, 0x5FAA62}, {0xB2DA7C, 0x8CC060},
                              {0x9AD37B, 0x72B862}, {0x86C878, 0x5FAA62}, {0xFAD0DA, 0xEBA9BE}};

// The chance must be at least 0 and below 1, or the index leaves the array; Block::chance keeps to
// that. With six choices, 0.5 gives index 3.
template <class T, std::size_t count>
const T& pick(const T (&choices)[count], double chance)
{
    return choices[static_cast<std::size_t>(chance * count)];
}

// The corners go around the patch in order, so they form an outline. The shift is added after the
// block's own slant, in plain pixels, so shadows fall the same way in blocks of any angle.
std::array<Point, 4> patchOf(const Block& block, Point from, Point to, Point shift = {})
{
    return {block.at(from.x, from.y) + shift, block.at(to.x, from.y) + shift, block.at(to.x, to.y) + shift,
            block.at(from.x, to.y) + shift};
}

// The number selects the tree's traits: questions from 100 set the radius, 8 to 12 pixels, and
// questions from 200 the crown. Keep such ranges apart, or traits that share a question will vary
// together.
void plantTree(Canvas& canvas, const Block& block, Point place, int number)
{
    const Point at = block.at(place.x, place.y);
    if (town::distanceToRiver(at) < kBank)
        return;
    const double radius = 8 + block.chance(100 + number) * 4;
    const Shades& crown = pick(kCrowns, block.chance(200 + number));
    canvas.disc(at + Point{2, 3}, radius, kShadow);
    canvas.disc(at, radius, crown.shaded);
    canvas.disc(at - Point{1.5, 2}, radius * 0.72, crown.lit);
}

void buildHouse(Canvas& canvas, const Block& block, Point place, Point half, int number)
{
    // Bigger houses keep farther from the river: a half width of 0.1 needs a distance of 68, the
    // market hall's 0.32 needs 90.
    if (town::distanceToRiver(block.at(place.x, place.y)) < kBank + half.x * 100)
        return;
    const Shades& roof = pick(kRoofs, block.chance(300 + number));
    // The ridge runs along the longer side, and the shaded half starts there. A house at (0.25,
    // 0.25) with half size (0.1, 0.07) has its ridge start at (0.15, 0.25), so its lower half is
    // shaded; a house taller than wide has its right half shaded.
    const Point ridge = half.x > half.y ? Point{place.x - half.x, place.y} : Point{place.x, place.y - half.y};
    canvas.fill(patchOf(block, place - half, place + half, {2.5, 3.5}), kShadow);
    canvas.fill(patchOf(block, place - half, place + half), roof.lit);
    canvas.fill(patchOf(block, ridge, place + half), roof.shaded);
}

/// The middle of one of a block's nine plots.
Point plot(int number)
{
    // Plots run row by row from 0 to 8. Number 4 is the centre, and 5 has column 2 and row 1, so
    // it lies at (0.75, 0.5).
    const int column = number % 3;
    const int row = number / 3;
    return {0.25 + column * 0.25, 0.25 + row * 0.25};
}

// Moves the plot by at most 0.065 of the block each way. Plots are 0.25 apart, so trees lose the
// look of a grid without changing places.
Point strayPlot(const Block& block, int number)
{
    return plot(number) + Point{block.chance(400 + number) - 0.5, block.chance(500 + number) - 0.5} * 0.13;
}

void drawHouses(Canvas& canvas, const Block& block)
{
    for (int number = 0; number < 9; ++number) {
        const double chance = block.chance(number);
        // The middle plot goes to a tree whatever its chance. Elsewhere, below 0.2 gives a tree,
        // from there to 0.6 a house wider than deep, and above that one deeper than wide.
        if (number == 4 || chance < 0.2)
            plantTree(canvas, block, plot(number), number);
        else
            buildHouse(canvas, block, plot(number), chance < 0.6 ? Point{0.1, 0.07} : Point{0.07, 0.1}, number);
    }
}

void drawMarket(Canvas& canvas, const Block& block)
{
    buildHouse(canvas, block, {0.5, 0.26}, {0.32, 0.11}, 0);
    for (const int number : {6, 8})
        plantTree(canvas, block, plot(number), number);
    const Point fountain = block.at(0.5, 0.62);
    // Only the fountain is given up here; the hall and the trees have already made their own
    // tests.
    if (town::distanceToRiver(fountain) < kBank)
        return;
    canvas.disc(fountain, 22, 0xFBF3DC);
    canvas.disc(fountain, 13, 0xD9C7A2);
    canvas.disc(fountain, 10, kWater);
    canvas.disc(fountain, 3, 0xFFFFFF);
}

void drawPark(Canvas& canvas, const Block& block)
{
    // The paths and the round roof are not tested against the river, which is painted later and
    // covers whatever it crosses.
    canvas.stroke(std::array{block.at(0, 0.5), block.at(1, 0.5)}, 5, kPath);
    canvas.stroke(std::array{block.at(0.5, 0), block.at(0.5, 1)}, 5, kPath);
    canvas.disc(block.at(0.5, 0.5), 16, kPath);
    canvas.disc(block.at(0.5, 0.5), 9, pick(kRoofs, block.chance(0)).lit);
    for (const int number : {0, 2, 6, 8})
        plantTree(canvas, block, strayPlot(block, number), number);
}

void drawWood(Canvas& canvas, const Block& block)
{
    for (int number = 0; number < 9; ++number)
        plantTree(canvas, block, strayPlot(block, number), number);
}

void drawField(Canvas& canvas, const Block& block)
{
    constexpr Ink kCrops[] = {0xE6CF7E, 0xB5D67E, 0xCDB6E4};
    for (int furrow = 0; furrow < 7; ++furrow) {
        const double down = 0.2 + furrow * 0.1;
        // Question 0 has the same answer for every furrow, so a field carries a single crop.
        canvas.stroke(std::array{block.at(0.18, down), block.at(0.82, down)}, 8, pick(kCrops, block.chance(0)));
    }
}

void drawPond(Canvas& canvas, const Block& block)
{
    const std::array shape{block.at(0.4, 0.4 + block.chance(0) * 0.2), block.at(0.52, 0.44), block.at(0.6, 0.58)};
    // The middle of the pond must be more than 88 from the river; otherwise just the trees are
    // planted. The strokes share one line and get narrower, which leaves rims of beach and
    // shallows.
    if (town::distanceToRiver(shape[1]) > kBank + 30) {
        canvas.stroke(shape, 66, kBeach);
        canvas.stroke(shape, 58, kShallows);
        canvas.stroke(shape, 44, kWater);
    }
    for (const int number : {2, 6})
        plantTree(canvas, block, plot(number), number);
}

// The ground colour of one kind of block, and the function that paints what stands on it.
struct Look {
    Ink ground;
    void (*draw)(Canvas&, const Block&);
};

/// By Block::Use.
constexpr Look kLooks[] = {{0xDDEBB4, drawHouses}, {0xF0E0BC, drawMarket}, {0xC2E59A, drawPark},
                           {0xB0DB92, drawWood},   {0xEFE8B4, drawField},  {0xC2E59A, drawPond}};

/// Each block draws the streets along its first two sides.
void drawStreets(Canvas& canvas, const std::vector<Block>& blocks, bool avenues, double width, Ink ink, double dash = 0)
{
    for (const Block& block : blocks) {
        const int every = block.region->avenueEvery;
        // The flag chooses between avenues and lesser streets. With avenueEvery at 3, rows -3, 0
        // and 3 are avenues; a negative multiple also leaves a remainder of 0, so the pattern
        // continues across zero. The block's other two sides are left to its neighbours, so no
        // street is painted twice in one pass.
        if ((block.row % every == 0) == avenues)
            canvas.stroke(std::array{block.corners[0], block.corners[1]}, width, ink, dash);
        if ((block.column % every == 0) == avenues)
            canvas.stroke(std::array{block.corners[0], block.corners[3]}, width, ink, dash);
    }
}

void drawRiver(Canvas& canvas, const std::vector<Point>& river, double width)
{
    canvas.stroke(river, 84 * width, 0xB9E096);
    canvas.stroke(river, 66 * width, kBeach);
    canvas.stroke(river, 56 * width, kShallows);
    canvas.stroke(river, 42 * width, kWater);
}

/// What a region has within its own square: the ground, what stands on it, and its lesser streets.
void drawGround(Canvas& canvas, const std::vector<Block>& blocks)
{
    // Every ground goes down before anything stands on it, or a block's fill could cut off trees
    // and shadows reaching over from a neighbour painted earlier.
    for (const Block& block : blocks)
        canvas.fill(block.corners, kLooks[block.use].ground);
    for (const Block& block : blocks)
        kLooks[block.use].draw(canvas, block);
    // The blocks share one region, so the first speaks for them all. An empty list must be caught
    // before front() is called.
    if (blocks.empty() || blocks.front().region->rural)
        return;
    // The wider edge is painted for all streets before the surface, so that no edge runs across a
    // crossing.
    drawStreets(canvas, blocks, false, 15, 0xD9CBA4);
    drawStreets(canvas, blocks, false, 11, 0xFFFBEE);
}

/// Only the avenues bridge the river; in the country they are lanes.
void drawAvenues(Canvas& canvas, const std::vector<Block>& blocks)
{
    if (blocks.empty())
        return;
    if (blocks.front().region->rural) {
        drawStreets(canvas, blocks, true, 13, 0xD9CBA4);
        drawStreets(canvas, blocks, true, 9, kPath);
        return;
    }
    drawStreets(canvas, blocks, true, 23, 0xD8B67C);
    drawStreets(canvas, blocks, true, 18, 0xFDE7A8);
    drawStreets(canvas, blocks, true, 2, 0xFFFDF2, 9);
}

/// The ring roads where regions meet: each region draws those along its north and west edges.
void drawRingRoads(Canvas& canvas, const std::vector<Region>& regions)
{
    // These roads lie half in one region and half in the next, so they are painted without a clip.
    // South and east edges are left to the neighbours, so the list must include regions slightly
    // outside the picture.
    for (const Region& region : regions) {
        const Point corner = region.topLeft();
        const std::array north{corner, Point{region.bottomRight().x, corner.y}};
        const std::array west{corner, Point{corner.x, region.bottomRight().y}};
        for (const auto& road : {north, west}) {
            canvas.stroke(road, 34, 0xC9A56E);
            canvas.stroke(road, 28, 0xFDE7A8);
            canvas.stroke(road, 2, 0xFFFDF2, 12);
        }
    }
}

/// The part of a square whose corners lie above the level, from its corners and the points between them where it
/// crosses the level.
std::vector<Point> wetPart(const std::array<Point, 4>& corners, const std::array<double, 4>& depths, double level)
{
    // Walks around the square and keeps the outline in order. With depths 0.8, 0.7, 0.7, 0.7 and a
    // level of 0.75, it yields the first corner and the midpoints of the two sides that meet
    // there: a triangle. A square that is dry throughout yields nothing.
    std::vector<Point> part;
    for (std::size_t side = 0; side < 4; ++side) {
        const std::size_t next = (side + 1) % 4;
        const bool wet = depths[side] > level;
        if (wet)
            part.push_back(corners[side]);
        if (wet != (depths[next] > level)) {
            // One depth is above the level and the other is not, so they differ and the divisor
            // cannot be zero.
            const double along = (level - depths[side]) / (depths[next] - depths[side]);
            part.push_back(corners[side] + (corners[next] - corners[side]) * along);
        }
    }
    return part;
}

/// The sea over everything, with its beach and its shallows, traced on a fine grid of depths.
void drawSea(Canvas& canvas, Point origin, Point size)
{
    constexpr double kGrid = 8;
    constexpr Ink kDeep = 0x6FC0E2;
    constexpr struct {
        double level;
        Ink ink;
    } kBands[] = {{town::kSeaLevel - 0.005, kBeach},
                  {town::kSeaLevel, kShallows},
                  {town::kSeaLevel + 0.008, kWater},
                  {town::kSeaLevel + 0.04, kDeep}};

    // The two extra squares let the grid start one square before the picture and reach at least
    // one past it: a width of 600 gives 77 squares, from -8 to 608.
    const int columns = static_cast<int>(std::ceil(size.x / kGrid)) + 2;
    const int rows = static_cast<int>(std::ceil(size.y / kGrid)) + 2;
    const Point first = origin - Point{kGrid, kGrid};
    std::vector<double> depths;
    depths.reserve(static_cast<std::size_t>((columns + 1) * (rows + 1)));
    for (int row = 0; row <= rows; ++row)
        for (int column = 0; column <= columns; ++column)
            depths.push_back(town::seaDepth(first + Point{column * kGrid, row * kGrid}));
    // If even the deepest sample does not reach the beach, there is no sea to trace.
    if (std::ranges::max(depths) <= kBands[0].level)
        return;

    const auto depth = [&](int column, int row) {
        return depths[static_cast<std::size_t>(row * (columns + 1) + column)];
    };
    // Levels rise from band to band, so each area lies within the one before and must be painted
    // after it. The corners and their depths below have to be listed in the same order.
    for (const auto& band : kBands) {
        std::vector<std::vector<Point>> pieces;
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const Point corner = first + Point{column * kGrid, row * kGrid};
                std::vector<Point> part = wetPart(
                    {corner, corner + Point{kGrid, 0}, corner + Point{kGrid, kGrid}, corner + Point{0, kGrid}},
                    {depth(column, row), depth(column + 1, row), depth(column + 1, row + 1), depth(column, row + 1)},
                    band.level);
                if (part.size() >= 3)
                    pieces.push_back(std::move(part));
            }
        }
        canvas.fillAll(pieces, band.ink);
    }
}

} // namespace

std::string drawTown(const TownView& view)
{
    constexpr double kOverdraw = 60;
    const double pixels = kTileSide / tiles::scaleOf(view.zoom);
    const Point size{static_cast<double>(view.width), static_cast<double>(view.height)};
    // Town coordinates are pixels at the view's zoom, so streets and houses keep their pixel size
    // at any zoom. Latitude is negated because y grows downwards.
    const Point centre{std::round(view.centre.longitude / tiles::kSpan.longitude * pixels),
                       std::round(-view.centre.latitude / tiles::kSpan.latitude * pixels)};
    const Point origin = centre - size * 0.5;
    const Point end = origin + size;
    const std::vector<Region> regions =
        town::regionsIn(origin - Point{kOverdraw, kOverdraw}, end + Point{kOverdraw, kOverdraw});
    // Each block points to its region inside `regions`, so that vector must not be changed or
    // moved while the blocks are in use.
    std::vector<std::vector<Block>> blocks;
    for (const Region& region : regions)
        blocks.push_back(town::blocksIn(region, origin, end));

    Canvas canvas(origin, view.width, view.height);
    const auto withinEach = [&](void (*draw)(Canvas&, const std::vector<Block>&)) {
        for (std::size_t index = 0; index < regions.size(); ++index) {
            const Point from = regions[index].topLeft();
            const Point to = regions[index].bottomRight();
            // Turned street patterns stick out over the region's square; the clip cuts them off
            // where the neighbour's pattern begins.
            canvas.clip(std::array{from, Point{to.x, from.y}, to, Point{from.x, to.y}});
            draw(canvas, blocks[index]);
            canvas.unclip();
        }
    };
    withinEach(drawGround);
    // Line and width are both looked up by the centre's y, so they describe the same river.
    drawRiver(canvas, town::riverNear(origin.x - kOverdraw, end.x + kOverdraw, centre.y),
              town::riverWidthNear(centre.y));
    withinEach(drawAvenues);
    drawRingRoads(canvas, regions);
    drawSea(canvas, origin, size);
    return canvas.png();
}

} // namespace devserver
