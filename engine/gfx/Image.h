#pragma once

#include "engine/base/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Pixels in main memory, row by row from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    Image() = default;
    Image(int width, int height, Color fill = {0, 0, 0, 0});

    Color& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Color& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    void premultiply();
    bool savePng(const std::string& path) const;

    /// Decodes a PNG or JPEG file, whatever its name ends in.
    static std::optional<Image> load(const std::string& path);
    /// Reads only the size. Nothing for a file that is no picture, is cut short or is too large for a texture.
    static std::optional<Size> measure(const std::string& path);
};

} // namespace engine
