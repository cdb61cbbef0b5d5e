/*
 * Loads, measures and saves images as rows of four-byte RGBA pixels. measure finds the size of a
 * PNG or JPEG from a few bytes without decoding it, and load asks it first, so a file of another
 * format or with too long a side is turned down before SDL_image opens it. load leaves the alpha
 * straight; premultiply is a separate step.
 */
#include "engine/gfx/Image.h"

#include <SDL_image.h>

#include <fstream>
#include <memory>

namespace engine {
namespace {

using namespace std::string_view_literals;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

static_assert(sizeof(Color) == 4, "pixels are handed to SDL and GL as they are");

constexpr float kLargestSide = 4096;

std::string readBytes(std::istream& file, std::size_t count)
{
    // A file that ends early leaves zeros at the end, so callers get the full count of bytes in
    // any case.
    std::string bytes(count, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(count));
    return bytes;
}

unsigned readBigEndian(std::istream& file, std::size_t count)
{
    unsigned value = 0;
    for (unsigned char byte : readBytes(file, count))
        value = value << 8 | byte;
    return value;
}

// Width and height stand at bytes 16 and 20. They only count when the name of the closing chunk is
// found in the last 32 bytes, so a PNG that was cut short has no size.
Size measurePng(std::istream& file)
{
    constexpr int kSizeOffset = 16;
    constexpr int kTailLength = 32;
    file.seekg(kSizeOffset);
    const unsigned width = readBigEndian(file, 4);
    const unsigned height = readBigEndian(file, 4);
    file.seekg(-kTailLength, std::ios::end);
    const bool whole = readBytes(file, kTailLength).find("IEND") != std::string::npos;
    return whole ? Size{width, height} : Size{};
}

Size measureJpeg(std::istream& file)
{
    constexpr unsigned kBaselineFrame = 0xffc0;
    constexpr unsigned kProgressiveFrame = 0xffc2;
    file.seekg(2);
    while (file) {
        const unsigned marker = readBigEndian(file, 2);
        const unsigned length = readBigEndian(file, 2);
        // The length includes its own two bytes, so a smaller one cannot be right. At the end of
        // the file the zeros from readBytes end the loop here too.
        if (length < 2)
            break;
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
            file.ignore(1);
            // The frame header holds the height before the width, so it is read into a variable
            // first.
            const unsigned height = readBigEndian(file, 2);
            return {readBigEndian(file, 2), height};
        }
        file.ignore(length - 2);
    }
    return {};
}

} // namespace

Image::Image(int width, int height, Color fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill)
{
}

// Meant to run once per image: a channel of 200 at alpha 128 becomes 100, and a second run would
// make it 50.
void Image::premultiply()
{
    for (Color& pixel : pixels) {
        if (pixel.a == 255)
            continue;
        pixel.r = static_cast<std::uint8_t>((pixel.r * pixel.a + 127) / 255);
        pixel.g = static_cast<std::uint8_t>((pixel.g * pixel.a + 127) / 255);
        pixel.b = static_cast<std::uint8_t>((pixel.b * pixel.a + 127) / 255);
    }
}

bool Image::savePng(const std::string& path) const
{
    // The surface borrows the pixels and does not copy them. SDL asks for a pointer that is not
    // const, though saving only reads.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(pixels.data()), width, height, 32,
                                                             width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

std::optional<Image> Image::load(const std::string& path)
{
    if (!measure(path))
        return std::nullopt;
    Surface surface(IMG_Load(path.c_str()), SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return std::nullopt;
    Image image;
    image.width = surface->w;
    image.height = surface->h;
    // Rows of four-byte pixels have no padding.
    const auto* first = static_cast<const Color*>(surface->pixels);
    image.pixels.assign(first, first + static_cast<std::size_t>(surface->w) * surface->h);
    return image;
}

std::optional<Size> Image::measure(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    const std::string signature = readBytes(file, 4);
    Size size;
    if (signature == "\x89PNG"sv)
        size = measurePng(file);
    else if (signature.starts_with("\xff\xd8"sv))
        size = measureJpeg(file);
    if (size.width < 1 || size.height < 1 || size.width > kLargestSide || size.height > kLargestSide)
        return std::nullopt;
    return size;
}

} // namespace engine
