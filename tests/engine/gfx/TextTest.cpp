#include "engine/base/Utf8.h"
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
    EXPECT_LT(block.endOfText().distanceTo({180, 0}), 0.01f);
}

} // namespace
} // namespace engine
