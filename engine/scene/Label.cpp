/*
 * Keeps a text block and a node in step: whatever changes the block's text, style or box also
 * copies its new size to the node, since the anchor's offset is worked out from that size.
 */
#include "engine/scene/Label.h"

namespace engine {

Label* Label::create(std::string text, const TextStyle& style)
{
    auto* label = engine::create<Label>();
    label->setAnchor({0.5f, 0.5f});
    label->block_.setStyle(style);
    label->setText(std::move(text));
    return label;
}

void Label::setText(std::string text)
{
    block_.setText(std::move(text));
    setSize(block_.size());
}

void Label::setStyle(const TextStyle& style)
{
    block_.setStyle(style);
    setSize(block_.size());
}

void Label::setFontSize(float size)
{
    // A changed copy goes through `setStyle`, so that the node's size follows.
    TextStyle changed = style();
    changed.size = size;
    setStyle(changed);
}

void Label::setTextColor(Color color)
{
    TextStyle changed = style();
    changed.color = color;
    setStyle(changed);
}

void Label::setBox(const TextBox& box)
{
    block_.setBox(box);
    setSize(block_.size());
}

void Label::draw(DrawList& list, const DrawState& state)
{
    block_.draw(list, state.transform, state.color);
}

} // namespace engine
