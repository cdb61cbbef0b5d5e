/*
 * Lays out a styled text, measures it and draws it from atlas glyphs. Two results are cached: the
 * line layout, which does not depend on the scale, and the placed glyphs, which hold for one
 * scale. The setters drop them through `invalidate`, and the const methods build them again when
 * needed. Positions are in points from the lower left corner of `size()`, with y upwards.
 */
#include "engine/gfx/TextBlock.h"

#include "engine/base/Utf8.h"
#include "engine/gfx/Font.h"
#include "engine/gfx/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestShrink = 0.5f;
/// Larger glyphs are magnified, so that one title cannot fill the atlas.
constexpr float kLargestGlyphPixels = 160;

bool fits(Size text, Size box)
{
    // A side of 0 sets no limit. The half point of slack avoids shrinking over a trifle.
    return (box.width <= 0 || text.width <= box.width + 0.5f) && (box.height <= 0 || text.height <= box.height + 0.5f);
}

/// The share of the spare room that goes before the text.
template <class Align>
float leadingShare(Align align)
{
    // Relies on the order of the enumerators: 0, 1 and 2 become 0, 0.5 and 1.
    return static_cast<float>(align) / 2;
}

/// The node's scale in steps of a half octave, so that a pulsing text does not need new glyphs every frame.
float steppedScale(const Transform& transform)
{
    // The longer axis counts, so that a text stretched one way stays sharp. The clamp also keeps a
    // scale of 0 away from the logarithm. A scale of 1.05 stays at step 1, while 1.1 goes up to
    // 1.41.
    const float scale = std::max(std::hypot(transform.a, transform.b), std::hypot(transform.c, transform.d));
    // Rounded up unless it is barely above a step, since glyphs bear shrinking better than magnifying.
    return std::exp2(std::ceil(2 * std::log2(std::clamp(scale, 0.5f, 4.0f)) - 0.2f) / 2);
}

} // namespace

void TextBlock::setText(std::string text)
{
    // Setting the same text again keeps the layout and the glyphs.
    if (text == text_)
        return;
    text_ = std::move(text);
    invalidate();
}

void TextBlock::setStyle(const TextStyle& style)
{
    // Not compared with the old style, so even an equal one drops both caches.
    style_ = style;
    invalidate();
}

void TextBlock::setBox(const TextBox& box)
{
    box_ = box;
    invalidate();
}

Size TextBlock::size() const
{
    return {box_.size.width > 0 ? box_.size.width : textSize().width,
            box_.size.height > 0 ? box_.size.height : textSize().height};
}

Rect TextBlock::textBox() const
{
    // A text of no size draws nothing, as in `draw`.
    if (text_.empty() || style_.size <= 0)
        return {};
    const TextLayout& text = layout();
    const Size room = size();
    // The lines leave room above the tallest letters and below the longest.
    const float above = text.lineHeight * (1 - Font::kBaseline) - Font::kAscent * text.fontSize;
    const float below = text.lineHeight * Font::kBaseline - Font::kDescent * text.fontSize;
    const float outline = style_.outline;
    // The vertical share counts from the top while y grows upwards, hence 1 minus it. With 60
    // points to spare, a text in the middle starts 30 above the bottom, plus the gap under its
    // letters.
    return {(room.width - text.size.width) * leadingShare(style_.align) - outline,
            (room.height - text.size.height) * (1 - leadingShare(style_.verticalAlign)) + below - outline,
            text.size.width + 2 * outline, std::max(text.size.height - above - below, 0.f) + 2 * outline};
}

Vec2 TextBlock::endOfText() const
{
    // Even an empty text has one line, so there is always a last one.
    const Vec2 origin = lineOrigin(layout().lines.size() - 1);
    return {origin.x + layout().lines.back().width, origin.y};
}

void TextBlock::draw(DrawList& list, const Transform& transform, Color tint) const
{
    if (text_.empty() || style_.size <= 0)
        return;
    // The visible area is widened by the text's own size on every side, because a text larger than
    // its box sticks out of it.
    const Size text = textSize();
    const Size room = size();
    if (!list.isVisible({-text.width, -text.height, room.width + 2 * text.width, room.height + 2 * text.height},
                        transform))
        return;

    // The cap uses the font size after shrinking: at 100 points and 2 pixels per point, glyphs are
    // made at 1.6 pixels per point and magnified.
    const float pixelsPerPoint =
        std::min(list.pixelsPerPoint() * steppedScale(transform), kLargestGlyphPixels / layout().fontSize);
    // `invalidate` sets the stored scale to 0, which never matches, so a changed text is always
    // placed anew.
    if (mesh_.pixelsPerPoint != pixelsPerPoint) {
        mesh_ = {pixelsPerPoint, placeGlyphs(pixelsPerPoint, 0), {}};
        if (style_.outline > 0)
            mesh_.outlines = placeGlyphs(pixelsPerPoint, style_.outline);
    }

    // The offset goes through the transform, so a shadow turns and scales with its text.
    const auto drawRuns = [&](const std::vector<Run>& runs, Vec2 offset, Color color) {
        Transform placed = transform;
        const Vec2 origin = transform.apply(offset);
        placed.tx = origin.x;
        // Baselines on whole pixels are what keeps small text sharp.
        placed.ty = std::round(origin.y * list.pixelsPerPoint()) / list.pixelsPerPoint();
        for (const Run& run : runs)
            list.patches(run.page, run.patches, placed, {.color = color * tint});
    };
    // The shadow comes first, then the outline, then the letters, each over the last. With an
    // outline the shadow takes the wider outlined shapes.
    if (style_.shadowOffset.x != 0 || style_.shadowOffset.y != 0)
        drawRuns(style_.outline > 0 ? mesh_.outlines : mesh_.letters, style_.shadowOffset, style_.shadowColor);
    drawRuns(mesh_.outlines, {0, 0}, style_.outlineColor);
    drawRuns(mesh_.letters, {0, 0}, style_.color);
}

// No lines means that there is no layout yet. Each shrinking step breaks the lines afresh, as a
// smaller font fits more into each.
const TextLayout& TextBlock::layout() const
{
    if (!layout_.lines.empty())
        return layout_;
    const std::u32string characters = utf8::decode(text_);
    const float wrapWidth = box_.wrap ? box_.size.width : 0;
    layout_ = layOutText(characters, style_.size, style_.lineSpacing, wrapWidth);
    while (box_.shrink && !fits(layout_.size, box_.size) && layout_.fontSize > style_.size * kSmallestShrink)
        layout_ = layOutText(characters, layout_.fontSize * kShrinkStep, style_.lineSpacing, wrapWidth);
    return layout_;
}

void TextBlock::invalidate()
{
    layout_.lines.clear();
    mesh_.pixelsPerPoint = 0;
}

// The lower left corner of a line, each line being aligned by its own width. In a room 100 high,
// two lines of 30 in the middle have their top at 80, so they start at 50 and 20.
Vec2 TextBlock::lineOrigin(std::size_t line) const
{
    const TextLayout& text = layout();
    const Size room = size();
    const float top = room.height - (room.height - text.size.height) * leadingShare(style_.verticalAlign);
    return {(room.width - text.lines[line].width) * leadingShare(style_.align),
            top - text.lineHeight - text.lineStep * static_cast<float>(line)};
}

std::vector<TextBlock::Run> TextBlock::placeGlyphs(float pixelsPerPoint, float outline) const
{
    const TextLayout& text = layout();
    std::vector<Run> runs;
    for (std::size_t line = 0; line < text.lines.size(); ++line) {
        Vec2 pen = lineOrigin(line);
        // The baseline is put on a whole pixel of the glyph scale.
        pen.y = std::round((pen.y + Font::kBaseline * text.lineHeight) * pixelsPerPoint) / pixelsPerPoint;
        for (char32_t character : text.lines[line].characters) {
            // The atlas works in pixels, so sizes are multiplied on the way in and the ink is
            // divided on the way out.
            const GlyphAtlas::Glyph& glyph =
                GlyphAtlas::shared().glyph(character, text.fontSize * pixelsPerPoint, outline * pixelsPerPoint);
            if (glyph.page) {
                // A new run starts only when the page changes, so a page can occur in several
                // runs.
                if (runs.empty() || runs.back().page != glyph.page)
                    runs.push_back({glyph.page, {}});
                const Rect& ink = glyph.ink;
                runs.back().patches.push_back(
                    {glyph.source,
                     {pen.x + ink.origin.x / pixelsPerPoint, pen.y + ink.origin.y / pixelsPerPoint,
                      ink.size.width / pixelsPerPoint, ink.size.height / pixelsPerPoint}});
            }
            // The same sum as in the layout, so the glyphs end where the measured width does. A
            // glyph without a page moves the pen too.
            pen.x += Font::shared().advance(character) * text.fontSize;
        }
    }
    return runs;
}

} // namespace engine
