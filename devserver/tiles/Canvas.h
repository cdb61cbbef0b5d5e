#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct _cairo; // NOLINT(bugprone-reserved-identifier): the drawing library's own name for its context

namespace devserver {

/// A point of the town, in pixels; y runs south.
struct Point {
    double x = 0;
    double y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
};

/// 0xRRGGBB, with the transparency in the byte above.
using Ink = std::uint32_t;

/// An opaque picture of the window whose top left corner is `origin`, drawn with smooth edges.
class Canvas {
public:
    Canvas(Point origin, int width, int height);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas();

    void fill(std::span<const Point> corners, Ink ink);
    /// As one shape, so that pieces that touch leave no seam between them.
    void fillAll(const std::vector<std::vector<Point>>& pieces, Ink ink);
    /// With round ends and corners; with a dash length, broken.
    void stroke(std::span<const Point> line, double width, Ink ink, double dash = 0);
    void disc(Point centre, double radius, Ink ink);

    /// Until `unclip`, only the inside of the polygon is drawn on.
    void clip(std::span<const Point> corners);
    void unclip();

    std::string png() const;

private:
    void trace(std::span<const Point> points, Ink ink);

    Point origin_;
    _cairo* pen_;
};

} // namespace devserver
