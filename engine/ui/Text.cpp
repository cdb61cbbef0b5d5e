/*
 * Keeps a text block and the widget's size in step: a change that can alter the layout goes to the
 * block first, and the block's resulting size goes to `resize`. The letters' colour lives in the
 * node and is brought into the block when drawing.
 */
#include "engine/ui/Text.h"

namespace engine {

Text* Text::create(std::string text, float fontSize)
{
    auto* widget = engine::create<Text>();
    widget->block_.setBox({.shrink = true});
    widget->block_.setText(std::move(text));
    widget->setStyle({.size = fontSize, .align = TextAlign::Center});
    return widget;
}

void Text::setText(std::string text)
{
    if (text == block_.text())
        return;
    block_.setText(std::move(text));
    resize(block_.size());
}

void Text::setStyle(const TextStyle& style)
{
    setColor(style.color);
    block_.setStyle(style);
    resize(block_.size());
}

void Text::setFontSize(float size)
{
    TextStyle changed = style();
    changed.size = size;
    // `setStyle` overwrites the node's colour, so a colour set since the last style is carried
    // over here.
    changed.color = color().withAlpha(changed.color.a);
    setStyle(changed);
}

void Text::setWrapping(bool wraps)
{
    block_.setBox({block_.box().size, wraps, true});
    resize(block_.size());
}

void Text::setLengths(std::optional<float> width, std::optional<float> height)
{
    const TextBox& box = block_.box();
    // A length left out keeps what was asked for, not what the text takes up, so a 0 goes on
    // following the text.
    const Size wanted{width.value_or(box.size.width), height.value_or(box.size.height)};
    if (wanted == box.size)
        return;
    block_.setBox({wanted, box.wrap, true});
    resize(block_.size());
}

void Text::visit(DrawList& list, const DrawState& parent)
{
    // The letters already have the node's own colour, so drawing tints them by the parent's colour
    // alone, with the opacity from the state.
    inheritedTint_ = parent.color;
    Widget::visit(list, parent);
}

void Text::drawLook(DrawList& list, const DrawState& state)
{
    if (const Color letters = color().withAlpha(style().color.a); letters != style().color) {
        TextStyle recoloured = style();
        recoloured.color = letters;
        block_.setStyle(recoloured);
    }
    block_.draw(list, state.transform, inheritedTint_.withAlpha(state.color.a));
}

Widget* Text::cloneLook() const
{
    Text* copy = create();
    copy->block_ = block_;
    return copy;
}

} // namespace engine
