/*
 * Draws a glyph through Font the first time it is asked for and remembers its place on the current
 * page. glyph looks up the key; on a miss add rasterises the character, has makeRoom find a free
 * spot and copies the coverage there.
 */
#include "engine/gfx/GlyphAtlas.h"

#include "engine/gfx/Font.h"
#include "engine/gfx/Texture.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kPageWidth = 2048;
constexpr int kPageHeight = 1024;
/// Clear pixels around a glyph, for the filter to fade into.
constexpr int kBorder = 1;
/// Sizes and outlines are rounded to quarter pixels.
constexpr float kStepsPerPixel = 4;

std::uint16_t toSteps(float pixels)
{
    return static_cast<std::uint16_t>(std::lround(pixels * kStepsPerPixel));
}

} // namespace

GlyphAtlas& GlyphAtlas::shared()
{
    static GlyphAtlas atlas;
    return atlas;
}

const GlyphAtlas::Glyph& GlyphAtlas::glyph(char32_t character, float size, float outline)
{
    // The character takes the upper 32 bits, size and outline 16 each. A size of 12.1 becomes 48
    // steps and is drawn at 12 pixels, so nearby sizes share one glyph.
    const std::uint64_t key =
        std::uint64_t{character} << 32 | std::uint64_t{toSteps(size)} << 16 | std::uint64_t{toSteps(outline)};
    if (const auto found = glyphs_.find(key); found != glyphs_.end())
        return found->second;
    Glyph added = add(character, toSteps(size) / kStepsPerPixel, toSteps(outline) / kStepsPerPixel);
    return glyphs_[key] = std::move(added);
}

GlyphAtlas::Glyph GlyphAtlas::add(char32_t character, float size, float outline)
{
    const Font::Bitmap bitmap = Font::shared().rasterise(character, size, outline);
    const int width = bitmap.columns + 2 * kBorder;
    const int height = bitmap.rows + 2 * kBorder;
    if (bitmap.coverage.empty() || width > kPageWidth || height > kPageHeight)
        return {};
    makeRoom(width, height);

    Image& canvas = page_->editCanvas({y_, y_ + height});
    auto coverage = bitmap.coverage.begin();
    for (int row = 0; row < bitmap.rows; ++row)
        for (int column = 0; column < bitmap.columns; ++column, ++coverage)
            canvas.at(x_ + kBorder + column, y_ + kBorder + row) = {*coverage, *coverage, *coverage, *coverage};

    constexpr float kColumnWidth = 1.0f / Font::kColumnsPerPixel;
    const Rect source{x_, y_, width, height};
    // Bitmap columns are half a pixel wide, so left and width are scaled while the rows are not.
    // The clear border is part of both rectangles.
    const Rect ink{static_cast<float>(bitmap.left - kBorder) * kColumnWidth, bitmap.top - bitmap.rows - kBorder,
                   source.size.width * kColumnWidth, source.size.height};
    x_ += width;
    rowHeight_ = std::max(rowHeight_, height);
    return {page_, source, ink};
}

void GlyphAtlas::makeRoom(int width, int height)
{
    if (x_ + width > kPageWidth) {
        y_ += rowHeight_;
        x_ = rowHeight_ = 0;
    }
    if (!page_ || y_ + height > kPageHeight) {
        // The remembered glyphs lie on the old page and are forgotten with it. Whoever copied a
        // Glyph keeps that page alive through its pointer.
        page_ = std::make_shared<Texture>(Image(kPageWidth, kPageHeight));
        glyphs_.clear();
        x_ = y_ = rowHeight_ = 0;
    }
}

} // namespace engine
