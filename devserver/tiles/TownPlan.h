#pragma once

#include "devserver/tiles/Canvas.h"

#include <array>
#include <vector>

/// Where things lie in the invented town: a slanted, bent lattice of streets, and rivers that wind from west to east.
namespace devserver::town {

/// The land between four crossings.
struct Block {
    enum Use { Houses, Market, Park, Wood, Field, Pond };

    Block(int column, int row);

    /// A point of the block, from (0, 0) at its first corner to (1, 1) at the opposite one.
    Point at(double across, double down) const;
    /// From 0 to 1, and the same whenever this block is asked the same question.
    double chance(int question) const;

    int column;
    int row;
    std::array<Point, 4> corners;
    Use use;
};

/// Every block that may reach into the window, in an order that does not depend on the window.
std::vector<Block> blocksIn(Point topLeft, Point bottomRight);

/// The middle of the nearest river, from one x to another, as seen from `y`.
std::vector<Point> riverNear(double left, double right, double y);
double distanceToRiver(Point point);

} // namespace devserver::town
