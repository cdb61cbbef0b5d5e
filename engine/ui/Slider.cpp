/*
 * Draws a bar with a thumb at its percentage, and turns touches into percentages. A touch sets the
 * value as soon as it begins, through the same path as later moves.
 */
#include "engine/ui/Slider.h"

#include "engine/input/InputListener.h"

namespace engine {

Slider::Slider()
{
    setTouchable(true);
}

void Slider::drawLook(DrawList& list, const DrawState& state)
{
    const auto [width, height] = size();
    if (isUpright())
        drawBar(list, {state.transform * Transform::from({0, height}, {1, 1}, 90), state.color}, {height, width});
    else
        drawBar(list, state, size());

    const float share = percent() / 100;
    // y grows upwards, so an upright slider 200 high has its thumb at 150 for 25 percent.
    const Vec2 centre = isUpright() ? Vec2{width / 2, height * (1 - share)} : Vec2{width * share, height / 2};
    thumb_.draw(list, {centre - thumb_.size().center(), thumb_.size()}, state.transform, {.color = state.color});
}

Widget* Slider::cloneLook() const
{
    Slider* copy = create();
    copy->look_ = look_;
    copy->thumb_ = thumb_;
    return copy;
}

Rect Slider::touchArea() const
{
    const Vec2 reach = thumb_.size().center();
    // Half a thumb more on every side, so that a thumb standing at an end can be touched all over.
    return {-reach, {size().width + 2 * reach.x, size().height + 2 * reach.y}};
}

bool Slider::startsDrag(const Touch& touch)
{
    dragMoved(touch);
    return true;
}

void Slider::dragMoved(const Touch& touch)
{
    const Vec2 place = toLocal(touch.location);
    const float before = percent();
    setPercent(100 * (isUpright() ? 1 - place.y / size().height : place.x / size().width));
    if (percent() != before && changeHandler_)
        changeHandler_(percent());
}

} // namespace engine
