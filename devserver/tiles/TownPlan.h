#pragma once

#include "devserver/tiles/Canvas.h"

#include <array>
#include <vector>

/// Where things lie in the invented land. It is cut into square regions, each with its own street pattern (angle,
/// size, how straight) and its own mix of town and country; wide roads run along the regions' edges, where one pattern
/// meets the next. Rivers wind from west to east across them, and here and there the land ends at a sea.
namespace devserver::town {

/// Everything that one region's streets and blocks follow from.
struct Region {
    static constexpr double kSide = 4096;

    Region(int column, int row);

    Point topLeft() const { return {column * kSide, row * kSide}; }
    Point bottomRight() const { return {(column + 1) * kSide, (row + 1) * kSide}; }
    /// Between the town's plane and the region's own, in which its streets run straight along the axes.
    Point toTown(Point lattice) const;
    Point toLattice(Point place) const;

    int column;
    int row;
    double angle;
    /// From one crossing to the next, along and across.
    Point step;
    /// How far streets bend and crossings stray, in pixels.
    double bend;
    double stray;
    /// Added to how green a block is, from -0.35 (all town) to 0.45 (mostly country).
    double greenness;
    int avenueEvery;
    /// Country lanes only, no town streets.
    bool rural;
};

/// The land between four crossings of a region.
struct Block {
    enum Use { Houses, Market, Park, Wood, Field, Pond };

    Block(const Region& region, int column, int row);

    /// A point of the block, from (0, 0) at its first corner to (1, 1) at the opposite one.
    Point at(double across, double down) const;
    /// From 0 to 1, and the same whenever this block is asked the same question.
    double chance(int question) const;

    const Region* region;
    int column;
    int row;
    std::array<Point, 4> corners;
    Use use;
};

/// Every region that reaches into the window.
std::vector<Region> regionsIn(Point topLeft, Point bottomRight);
/// Every block of the region that may reach into the window, in an order that does not depend on the window.
std::vector<Block> blocksIn(const Region& region, Point topLeft, Point bottomRight);

/// The middle of the nearest river, from one x to another, as seen from `y`; empty where that stretch has none.
std::vector<Point> riverNear(double left, double right, double y);
/// How wide the river of `riverNear` is, compared with an ordinary one.
double riverWidthNear(double y);
double distanceToRiver(Point point);

/// From 0 to 1: the sea covers the land where this is above kSeaLevel. It changes slowly, so coasts are long.
double seaDepth(Point point);
constexpr double kSeaLevel = 0.73;

} // namespace devserver::town
