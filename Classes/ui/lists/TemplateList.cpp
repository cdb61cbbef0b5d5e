/*
 * Holds the geometry and the scroll view handling that rows and grids build on: entries are placed
 * at negative heights and slid in, finish then hangs the list, and settleIn fits the scroll area
 * to the free height that finish returned.
 */
#include "ui/lists/TemplateList.h"

#include "engine/action/Actions.h"
#include "engine/ui/ScrollArea.h"

#include <algorithm>

namespace {

constexpr float kSlideSpeed = 1024;

} // namespace

float TemplateList::getPrecent(float offset, float viewHeight) const
{
    const float range = size().height - viewHeight;
    return range == 0 ? 0 : offset / range;
}

float TemplateList::marginFor(float room, float cell)
{
    const int step = static_cast<int>(cell);
    const int margin = step > 0 ? static_cast<int>(room) % step / 2 : 0;
    return static_cast<float>(margin);
}

void TemplateList::slideIn(Widget* entry, Vec2 place, float slide)
{
    entry->setAnchor({0, 0});
    entry->setPosition({place.x + slide, place.y});
    // The time grows with the distance, so entries move equally fast: 512 points take half a
    // second.
    entry->runAction(act::moveBy(slide / kSlideSpeed, {-slide, 0}));
    addChild(entry);
}

float TemplateList::finish(Size view, float height)
{
    // A list higher than the view starts at its own height, which puts its lower end at 0.
    setY(std::max(view.height, height));
    setSize({view.width, height});
    return view.height - height;
}

void TemplateList::settleIn(ScrollArea* scroll, float freeHeight, Scroll where)
{
    if (!scroll)
        return;
    if (parent() != scroll)
        scroll->addChild(this);
    scroll->setInnerSize({scroll->size().width, scroll->size().height - std::min(freeHeight, 0.f)});
    if (where != Scroll::Keep)
        scroll->scrollTo(where == Scroll::ToTop ? engine::ScrollEdge::Top : engine::ScrollEdge::Bottom);
}

Size TemplateList::sizeOf(const ScrollArea* scroll)
{
    return scroll ? scroll->size() : Size{};
}
