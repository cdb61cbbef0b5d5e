/*
 * Checks how text is measured, broken into lines, fitted into a box and drawn. Width limits in the
 * wrapping cases are given as the width of a sample string, so they follow the font's own
 * measures. The last test compares each drawn glyph with the text box.
 */
#include "engine/base/Utf8.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/TextBlock.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

float widthOf(const std::string& text)
{
    TextBlock block;
    block.setText(text);
    return block.size().width;
}

TEST(Text, WrapsWhereAReaderWould)
{
    // Spaces at a break vanish, a word wider than the line is split, and a hyphen stays with what
    // precedes it. A closing newline gives an empty last line, and a limit below one character
    // still places one on each line. The Chinese comma may not begin a line: four characters would
    // fit, but 界 moves down with the comma after it.
    const struct {
        std::string text, widest, lines;
    } cases[] = {
        {"one two  three", "one two", "one two|three|"},
        {"a\n\nb\n", "wide", "a||b||"},
        {"mmmmm", "mm", "mm|mm|m|"},
        {"well-fed", "well-f", "well-|fed|"},
        {"你好世界，再见", "你好世界", "你好世|界，再见|"},
        {"ab", ".", "a|b|"},
        {"", "wide", "|"},
    };
    for (const auto& [text, widest, expected] : cases) {
        std::string lines;
        for (const TextLayout::Line& line : layOutText(utf8::decode(text), 24, 1, widthOf(widest)).lines)
            lines += utf8::encode(line.characters) + '|';
        EXPECT_EQ(lines, expected);
    }
}

TEST(Text, ChineseAndBrokenBytesTakeRoom)
{
    EXPECT_FLOAT_EQ(widthOf("宠物"), 48);
    EXPECT_GT(widthOf("\xff"), 0);
    // A sequence cut short shows one mark for each byte, so its two bytes measure like two U+FFFD.
    EXPECT_FLOAT_EQ(widthOf("a\xe5\xae"), widthOf("a\uFFFD\uFFFD"));
}

TEST(Text, ShrinksIntoItsBoxAndAligns)
{
    TextBlock block;
    block.setText("A rather long pet name");
    block.setStyle({.align = TextAlign::Right, .verticalAlign = VerticalAlign::Bottom});
    block.setBox({.size = {180, 60}, .wrap = false, .shrink = true});
    EXPECT_EQ(block.lineCount(), 1);
    EXPECT_NEAR(block.textSize().width, 175, 6);
    // Right and bottom alignment put the end of the text at the box's lower right corner, with y
    // counted upwards.
    EXPECT_LT(block.endOfText().distanceTo({180, 0}), 0.01f);
}

// The box said to hold the letters holds every glyph drawn, outline included, in each alignment, give or take the
// glyphs' rounding to whole pixels; a text that draws nothing has none.
TEST(Text, ItsLettersLieInItsTextBox)
{
    constexpr float kRounding = 2;
    const struct {
        std::string text;
        TextStyle style;
        bool shown;
    } cases[] = {
        {"Hg", {}, true},
        {"Quietly, gently", {.outline = 2, .align = TextAlign::Right, .verticalAlign = VerticalAlign::Top}, true},
        {"two\nlines",
         {.size = 30, .outline = 1, .align = TextAlign::Center, .verticalAlign = VerticalAlign::Bottom},
         true},
        {"", {}, false},
        {"Hg", {.size = 0, .outline = 2}, false},
    };
    for (const auto& [text, style, shown] : cases) {
        SCOPED_TRACE(text);
        TextBlock block;
        block.setText(text);
        block.setStyle(style);
        block.setBox({.size = {300, 120}});
        const Rect box = block.textBox();
        EXPECT_EQ(!box.empty(), shown);
        DrawList list;
        list.reset({300, 120});
        block.draw(list, Transform{}, kWhite);
        int glyphs = 0;
        for (const auto& batch : list.batches()) {
            for (const auto& draw : batch.draws) {
                ++glyphs;
                EXPECT_GE(draw.left, box.left() - kRounding);
                EXPECT_LE(draw.right, box.right() + kRounding);
                EXPECT_GE(draw.bottom, box.bottom() - kRounding);
                EXPECT_LE(draw.top, box.top() + kRounding);
            }
        }
        // Without this count, a text that drew nothing would pass, as the loops would have had no
        // glyph to compare.
        EXPECT_EQ(glyphs > 0, shown);
    }
}

} // namespace
} // namespace engine
