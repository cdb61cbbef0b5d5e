/*
 * Lays a string out as cells of an atlas strip and draws them in one call. The setters here store
 * their value in the look and call arrange(), which rebuilds the cells and the text's width in the
 * atlas's scale and then resizes the widget. drawLook() only scales the finished cells and sets
 * them in the box.
 */
#include "engine/ui/NumberText.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kCellHeightPerFontSize = 4.f / 3;

/// Digits are all as wide, so that a counter does not tremble; signs take what they need.
float relativeWidth(char character)
{
    constexpr std::pair<std::string_view, float> kWidths[] = {
        {".,:l ", 0.5f}, {"-/", 0.8f}, {"vxL", 0.92f}, {"%", 1.3f}};
    for (const auto& [characters, width] : kWidths)
        if (characters.find(character) != std::string_view::npos)
            return width;
    return 1;
}

} // namespace

void NumberText::setAtlas(const std::string& picture, std::string characters, float advance)
{
    look_.atlas.load(picture);
    look_.characters = std::move(characters);
    look_.advance = advance;
    arrange();
}

void NumberText::setFontSize(float size)
{
    look_.fontSize = size;
    arrange();
}

void NumberText::setLeastDigits(int digits)
{
    look_.leastDigits = digits;
    arrange();
}

void NumberText::setText(std::string text)
{
    if (text == look_.text)
        return;
    look_.text = std::move(text);
    arrange();
}

void NumberText::setLengths(std::optional<float> width, std::optional<float> height)
{
    // An axis without a value keeps the length it was given before; a length of 0 lets that axis
    // follow the text.
    look_.box = {width.value_or(look_.box.width), height.value_or(look_.box.height)};
    arrange();
}

float NumberText::atlasScale() const
{
    // Font size 30 makes cells 40 points high, so an atlas 80 high is drawn at a scale of 0.5.
    return look_.atlas ? look_.fontSize * kCellHeightPerFontSize / look_.atlas.size().height : 0;
}

void NumberText::arrange()
{
    look_.cells.clear();
    look_.width = 0;
    const Rect strip = look_.atlas.picture().rect;
    const Size cell{strip.size.width / std::max<std::size_t>(look_.characters.size(), 1), strip.size.height};
    std::string drawn = look_.text;
    // Only pure digits are padded: with two least digits \"7\" is drawn as \"07\", while \"-7\"
    // and \"1:07\" stay as they are.
    const bool isNumber = !drawn.empty() && std::ranges::all_of(drawn, [](char character) {
        return character >= '0' && character <= '9';
    });
    if (isNumber && std::ssize(drawn) < look_.leastDigits)
        drawn.insert(0, static_cast<std::size_t>(look_.leastDigits) - drawn.size(), '0');
    for (const char character : drawn) {
        const std::size_t index = look_.characters.find(character);
        if (index == std::string::npos) {
            reportMissing(fmt::format("\"{}\" in the number atlas {}", character, look_.atlas.name()));
            continue;
        }
        // The whole cell is drawn, centred on its advance. With a cell 40 wide a full stop
        // advances by 20 and its cell starts 10 before the pen, overlapping its neighbours.
        const float advance = cell.width * look_.advance * relativeWidth(character);
        look_.cells.push_back({{strip.origin + Vec2{index * cell.width, 0}, cell},
                               {{look_.width + (advance - cell.width) / 2, 0}, cell}});
        look_.width += advance;
    }
    const Size own = Size{look_.width, cell.height} * atlasScale();
    // This calls resize() because setSize() would lead back here through setLengths().
    resize({look_.box.width > 0 ? look_.box.width : own.width, look_.box.height > 0 ? look_.box.height : own.height});
}

void NumberText::drawLook(DrawList& list, const DrawState& state)
{
    if (!look_.atlas || look_.cells.empty())
        return;
    // A box narrower than the text shrinks it, while a wider one leaves the scale alone and only
    // gives the alignment room to act.
    const float scale = std::min(atlasScale(), size().width / look_.width);
    const Vec2 corner{(size().width - look_.width * scale) * look_.alignment,
                      (size().height - look_.atlas.size().height * scale) / 2};
    list.patches(look_.atlas.picture().texture, look_.cells,
                 state.transform * Transform::from(corner, {scale, scale}, 0), {.color = state.color});
}

Widget* NumberText::cloneLook() const
{
    NumberText* copy = create();
    copy->look_ = look_;
    return copy;
}

} // namespace engine
