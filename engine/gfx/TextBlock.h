#pragma once

#include "engine/gfx/DrawList.h"
#include "engine/gfx/TextLayout.h"

#include <string>
#include <vector>

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// The look of a text. Lengths are in points.
struct TextStyle {
    float size = 24;
    Color color = kWhite;
    /// Drawn around the letters; it does not change the text's size.
    float outline = 0;
    Color outlineColor = kBlack;
    /// There is no shadow while this is zero.
    Vec2 shadowOffset{0, 0};
    Color shadowColor{0, 0, 0, 110};
    TextAlign align = TextAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// A factor on the distance between lines.
    float lineSpacing = 1;

    bool operator==(const TextStyle&) const = default;
};

/// The room that a text is aligned in. A side of 0 follows the text.
struct TextBox {
    Size size{0, 0};
    bool wrap = true;
    /// Makes the font smaller, down to half, until the text fits.
    bool shrink = false;
};

/// A piece of UTF-8 text that can be measured without GL and drawn sharply at any scale. Broken bytes and characters
/// that no font has show as replacement marks. Its measures are the same whatever the window's size.
class TextBlock {
public:
    const std::string& text() const { return text_; }
    void setText(std::string text);
    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);
    const TextBox& box() const { return box_; }
    void setBox(const TextBox& box);

    /// The box, with the text's own measure for a side of 0.
    Size size() const;
    Size textSize() const { return layout().size; }
    /// Where the letters lie in `size()`, from the longest one's foot to the tallest one's top, with their outline;
    /// empty where it draws none.
    Rect textBox() const;
    int lineCount() const { return static_cast<int>(layout().lines.size()); }
    /// The bottom of the last line where it ends: the place for a caret.
    Vec2 endOfText() const;

    /// Draws with the lower left corner of `size()` at the origin. The tint multiplies all its colours.
    void draw(DrawList& list, const Transform& transform, Color tint = kWhite) const;

private:
    /// Glyphs that lie on the same page of the atlas.
    struct Run {
        std::shared_ptr<Texture> page;
        std::vector<Patch> patches;
    };

    /// The glyphs as last placed, for one scale.
    struct Mesh {
        float pixelsPerPoint = 0;
        std::vector<Run> letters;
        std::vector<Run> outlines;
    };

    const TextLayout& layout() const;
    void invalidate();
    Vec2 lineOrigin(std::size_t line) const;
    std::vector<Run> placeGlyphs(float pixelsPerPoint, float outline) const;

    std::string text_;
    TextStyle style_;
    TextBox box_;
    mutable TextLayout layout_;
    mutable Mesh mesh_;
};

} // namespace engine
