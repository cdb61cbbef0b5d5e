/*
 * Draws the fill and then the picture over it, from one struct that a clone copies whole together
 * with the clipping switch.
 */
#include "engine/ui/Panel.h"

namespace engine {

void Panel::setPicture(const std::string& name)
{
    ground_.skin.load(name);
    suggestSize(ground_.skin.size());
}

void Panel::drawLook(DrawList& list, const DrawState& state)
{
    if (ground_.fill.a > 0)
        list.fill({{}, size()}, state.transform, ground_.fill * state.color);
    ground_.skin.draw(list, {{}, size()}, state.transform, {.color = state.color});
}

Widget* Panel::cloneLook() const
{
    Panel* copy = create();
    copy->ground_ = ground_;
    return copy;
}

} // namespace engine
