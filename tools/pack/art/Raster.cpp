/*
 * Turns a picture into pixels. A copy of its drawing is lowered to plain SVG, wrapped in a root
 * element and rendered by librsvg onto a cairo surface that lies over the image's own memory; the
 * result is then converted to straight RGBA in place. The cache key is taken from the drawing
 * before lowering, so looking up a picture costs no rendering.
 */
#include "tools/pack/art/Raster.h"

#include "tools/pack/Disk.h"
#include "tools/pack/SourceError.h"
#include "tools/pack/art/Figures.h"
#include "tools/pack/art/Shorthands.h"

#include <librsvg/rsvg.h>

#include <bit>
#include <memory>

namespace pack {

namespace {

// Raise this when a change to the builder alters how pictures look, so that cached ones are drawn again.
constexpr int kLookVersion = 1;

// Works from the top down: the template is expanded first, then the shorthands on the resulting
// element, then the children, including those just made. All elements share one Shorthands object,
// which collects definitions for the whole drawing.
void lower(Element& element, const Picture& picture, Shorthands& shorthands)
{
    const auto lowerAll = [&] {
        lowerFigure(element, picture);
        shorthands.lower(element);
        for (Element& child : element.children)
            lower(child, picture, shorthands);
    };
    // Elements that the builder made have no line; their parent takes the blame.
    if (element.line == 0)
        lowerAll();
    else
        atLine(element.file, element.line, lowerAll);
}

// Scales the view to the pixel size. The cache key uses this text as well, so a change of size or
// view changes the key.
std::string wrapInSvg(const Picture& picture, const std::string& content)
{
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                       R"(width="{}" height="{}" viewBox="{}">{}</svg>)",
                       picture.width, picture.height, fmt::join(picture.view, " "), content);
}

std::string toPlainSvg(const Picture& picture)
{
    // Lowering rewrites elements in place, so it works on a copy and leaves the picture as
    // rasterKey needs it.
    Element drawing = picture.drawing;
    Shorthands shorthands;
    lower(drawing, picture, shorthands);
    // The definitions are complete only after the whole tree has been lowered.
    return wrapInSvg(picture, "<defs>" + shorthands.definitions() + "</defs>" + toXml(drawing));
}

// Cairo draws premultiplied ARGB words.
void straighten(Image& image)
{
    for (Image::Pixel& pixel : image.pixels) {
        // Read as a native word, alpha is in the top byte whatever the machine's byte order.
        const auto word = std::bit_cast<std::uint32_t>(pixel);
        const std::uint32_t alpha = word >> 24;
        // A fully transparent premultiplied pixel is already all zeros, and alpha would be a zero
        // divisor.
        if (alpha == 0)
            continue;
        const auto channel = [&](int shift) {
            // Undoes the premultiplication, rounding to nearest: 64 at alpha 128 becomes 128. The
            // limit catches a colour that exceeds its alpha.
            return std::uint8_t(std::min(255u, ((word >> shift & 255) * 255 + alpha / 2) / alpha));
        };
        pixel = {channel(16), channel(8), channel(0), std::uint8_t(alpha)};
    }
}

} // namespace

Image rasterise(const Picture& picture)
{
    const std::string svg = toPlainSvg(picture);
    Image image(picture.width, picture.height);
    // The surface borrows the image's pixels, so the image must outlive it. Four bytes per pixel
    // without padding meet cairo's stride for this format.
    const std::shared_ptr<cairo_surface_t> surface(
        cairo_image_surface_create_for_data(image.pixels.front().data(), CAIRO_FORMAT_ARGB32, image.width, image.height,
                                            image.width * int(sizeof(Image::Pixel))),
        cairo_surface_destroy);
    const std::shared_ptr<cairo_t> context(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, double(image.width), double(image.height)};

    // Both parsing and rendering report here, and the handle is released before the error is
    // thrown.
    GError* error = nullptr;
    if (auto* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error)) {
        rsvg_handle_render_document(handle, context.get(), &viewport, &error);
        g_object_unref(handle);
    }
    if (error) {
        const std::shared_ptr<GError> owner(error, g_error_free);
        throw SourceError(picture.drawing.file, picture.drawing.line, picture.name + ": " + error->message);
    }
    // Cairo may hold back drawing until flushed, and the next step reads the memory directly.
    cairo_surface_flush(surface.get());
    straighten(image);
    return image;
}

std::string rasterKey(const Picture& picture)
{
    return fmt::format("picture {} {}", kLookVersion, digest(wrapInSvg(picture, toXml(picture.drawing))));
}

} // namespace pack
