/*
 * Draws shapes in town coordinates on a cairo image and encodes it as a PNG. The drawing methods
 * set the ink, lay a path relative to the origin and then paint it, which also empties the path
 * for the next shape. Later shapes cover earlier ones.
 */
#include "devserver/tiles/Canvas.h"

#include <cairo.h>

#include <numbers>

namespace devserver {

Canvas::Canvas(Point origin, int width, int height) : origin_(origin)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    pen_ = cairo_create(surface);
    // The context holds its own reference, so the surface now lives exactly as long as the pen.
    cairo_surface_destroy(surface);
    cairo_set_line_cap(pen_, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(pen_, CAIRO_LINE_JOIN_ROUND);
}

Canvas::~Canvas()
{
    cairo_destroy(pen_);
}

// The origin is taken off here because the town's coordinates are too large for the library's fixed-point paths.
void Canvas::trace(std::span<const Point> points, Ink ink)
{
    // Byte 3 is transparency, the reverse of cairo's alpha: 0x80FF0000 is red at an alpha of about
    // 0.5, and 0x00FF0000 is solid red.
    const auto channel = [ink](int byte) { return (ink >> 8 * byte & 0xFF) / 255.0; };
    cairo_set_source_rgba(pen_, channel(2), channel(1), channel(0), 1 - channel(3));
    for (const Point point : points)
        cairo_line_to(pen_, point.x - origin_.x, point.y - origin_.y);
}

void Canvas::fill(std::span<const Point> corners, Ink ink)
{
    trace(corners, ink);
    cairo_fill(pen_);
}

void Canvas::fillAll(const std::vector<std::vector<Point>>& pieces, Ink ink)
{
    trace({}, ink);
    for (const std::vector<Point>& piece : pieces) {
        // Keeps the pieces apart; otherwise a line would run from one to the next.
        cairo_new_sub_path(pen_);
        for (const Point point : piece)
            cairo_line_to(pen_, point.x - origin_.x, point.y - origin_.y);
        cairo_close_path(pen_);
    }
    cairo_fill(pen_);
}

void Canvas::clip(std::span<const Point> corners)
{
    // The save is undone by `unclip`, so the two calls must come in pairs.
    cairo_save(pen_);
    for (const Point point : corners)
        cairo_line_to(pen_, point.x - origin_.x, point.y - origin_.y);
    cairo_clip(pen_);
}

void Canvas::unclip()
{
    cairo_restore(pen_);
}

void Canvas::stroke(std::span<const Point> line, double width, Ink ink, double dash)
{
    trace(line, ink);
    cairo_set_line_width(pen_, width);
    // The dash stays set in the context, so a solid line must turn it off with a count of 0.
    cairo_set_dash(pen_, &dash, dash > 0 ? 1 : 0, 0);
    cairo_stroke(pen_);
}

void Canvas::disc(Point centre, double radius, Ink ink)
{
    trace({}, ink);
    cairo_arc(pen_, centre.x - origin_.x, centre.y - origin_.y, radius, 0, 2 * std::numbers::pi);
    cairo_fill(pen_);
}

std::string Canvas::png() const
{
    std::string bytes;
    const auto append = [](void* target, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(cairo_get_target(pen_), append, &bytes);
    return bytes;
}

} // namespace devserver
