#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

/// The one typeface: a rounded bold face, with a Chinese one behind it that is only opened when it is needed.
class Font {
public:
    /// The height of a line, in font sizes.
    static constexpr float kLineHeight = 1.25f;
    /// The baseline's share of the way up a line, which puts capitals in the line's middle.
    static constexpr float kBaseline = 0.23f;
    /// How far the tallest letters reach above the baseline, and the longest below it, in font sizes.
    static constexpr float kAscent = 0.76f;
    static constexpr float kDescent = 0.2f;
    /// Glyphs have two columns per pixel, so that they stay sharp wherever the pen stands between pixels.
    static constexpr int kColumnsPerPixel = 2;

    /// A drawn glyph, row by row from the top. `left` and `top` lead from the pen to its top left corner.
    struct Bitmap {
        int columns = 0;
        int rows = 0;
        int left = 0;
        int top = 0;
        std::vector<std::uint8_t> coverage;
    };

    static Font& shared();

    /// How far the pen moves on, in font sizes.
    float advance(char32_t character) { return lookUp(character).advance; }
    /// Draws a glyph grown on all sides by the outline. Both lengths are in pixels.
    Bitmap rasterise(char32_t character, float size, float outline);

private:
    struct Faces;

    /// Where a character is found; control characters are nowhere and take no room.
    struct Entry {
        int face = -1;
        unsigned index = 0;
        float advance = 0;
    };

    Font();
    ~Font();
    const Entry& lookUp(char32_t character);
    Entry search(char32_t character);

    std::unique_ptr<Faces> faces_;
    std::unordered_map<char32_t, Entry> entries_;
};

} // namespace engine
