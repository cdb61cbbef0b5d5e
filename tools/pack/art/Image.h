/*
 * Holds the pixels of a picture in one packed vector, which drawing code and encoders access
 * directly.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

/// Pixels in rows from the top, with straight alpha.
struct Image {
    using Pixel = std::array<std::uint8_t, 4>;

    // The pixels start as zeros, that is, fully transparent. Both sides are widened before
    // multiplying, so the product cannot overflow an int.
    Image(int columns, int rows) : width(columns), height(rows), pixels(std::size_t(columns) * std::size_t(rows)) {}

    // Coordinates are not checked. In an image 10 wide, (2, 1) is pixel 12.
    Pixel& at(int x, int y) { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
    const Pixel& at(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }

    int width;
    int height;
    std::vector<Pixel> pixels;
};

std::string encodePng(const Image& image);
/// Ignores alpha.
std::string encodeJpeg(const Image& image);
Image decodePng(std::string_view bytes);

} // namespace pack
