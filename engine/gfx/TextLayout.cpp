#include "engine/gfx/TextLayout.h"

#include "engine/base/Utf8.h"
#include "engine/gfx/Font.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// So that a text fits a box of exactly its own measured width.
constexpr float kTolerance = 0.01f;

bool isIdeograph(char32_t character)
{
    return character >= 0x2e80 && character < 0xfff0;
}

bool mayBreakBetween(char32_t before, char32_t after)
{
    constexpr std::u32string_view kNeverFirst = U" ,.!?:;)、。，！？：；）」』》";
    if (before == U' ')
        return after != U' ';
    if (kNeverFirst.find(after) != std::u32string_view::npos)
        return false;
    const bool hyphen = before == U'-' && (after < U'0' || after > U'9');
    return hyphen || isIdeograph(before) || isIdeograph(after);
}

float widthOf(std::u32string_view text, float fontSize)
{
    float width = 0;
    for (char32_t character : text)
        width += Font::shared().advance(character) * fontSize;
    return width;
}

/// How many characters go on the paragraph's first line; at least one.
std::size_t firstLineLength(std::u32string_view paragraph, float fontSize, float wrapWidth)
{
    float width = 0;
    std::size_t lastBreak = 0;
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        if (i > 0 && mayBreakBetween(paragraph[i - 1], paragraph[i]))
            lastBreak = i;
        width += Font::shared().advance(paragraph[i]) * fontSize;
        if (i > 0 && paragraph[i] != U' ' && width > wrapWidth + kTolerance)
            return lastBreak > 0 ? lastBreak : i;
    }
    return paragraph.size();
}

void addParagraph(TextLayout& layout, std::u32string_view paragraph, float wrapWidth)
{
    do {
        const std::size_t length =
            wrapWidth > 0 ? firstLineLength(paragraph, layout.fontSize, wrapWidth) : paragraph.size();
        std::u32string_view line = paragraph.substr(0, length);
        paragraph.remove_prefix(length);
        while (!paragraph.empty() && line.ends_with(U' '))
            line.remove_suffix(1);
        layout.lines.push_back({std::u32string(line), widthOf(line, layout.fontSize)});
    } while (!paragraph.empty());
}

/// The width of a text laid out without wrapping, taken in character by character: the sums are made in the same
/// order as `layOutText` makes them.
class UnwrappedWidth {
public:
    explicit UnwrappedWidth(float fontSize) : fontSize_(fontSize) {}

    void add(char32_t character)
    {
        if (character == U'\n') {
            widest_ = std::max(widest_, line_);
            line_ = 0;
        } else {
            line_ += Font::shared().advance(character) * fontSize_;
        }
    }

    float width() const { return std::max(widest_, line_); }

private:
    float fontSize_;
    float widest_ = 0;
    float line_ = 0;
};

bool continuesSequence(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

TextLayout layOutText(std::u32string_view text, float fontSize, float lineSpacing, float wrapWidth)
{
    TextLayout layout;
    layout.fontSize = fontSize;
    layout.lineHeight = std::ceil(Font::kLineHeight * fontSize);
    layout.lineStep = layout.lineHeight * lineSpacing;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(U'\n', start), text.size());
        addParagraph(layout, text.substr(start, end - start), wrapWidth);
        start = end + 1;
    }
    layout.size = {std::ranges::max_element(layout.lines, {}, &TextLayout::Line::width)->width,
                   layout.lineHeight + layout.lineStep * static_cast<float>(layout.lines.size() - 1)};
    return layout;
}

std::size_t fittingLength(std::string_view text, std::string_view ending, float fontSize, float width)
{
    const std::u32string endingCharacters = utf8::decode(ending);
    // A broken sequence is decoded byte by byte, so a start that ends before a byte which does not continue a sequence
    // holds the same characters as the beginning of the whole text.
    UnwrappedWidth start(fontSize);
    std::size_t fitting = 0;
    std::string_view rest = text;
    while (true) {
        if (rest.size() == text.size() || rest.empty() || !continuesSequence(rest.front())) {
            UnwrappedWidth ended = start;
            for (char32_t character : endingCharacters)
                ended.add(character);
            // After a line feed a longer start may be the narrower one, so every start is tried.
            if (!(ended.width() > width))
                fitting = text.size() - rest.size();
        }
        if (rest.empty())
            return fitting;
        start.add(utf8::next(rest));
    }
}

} // namespace engine
