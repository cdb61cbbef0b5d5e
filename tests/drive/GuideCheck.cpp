#include "tests/drive/GuideCheck.h"

#include "engine/scene/Engine.h"
#include "scenes/guide/NewerGuide.h"
#include "tests/drive/Screen.h"

#include <fmt/format.h>

#include <algorithm>

namespace drive {

std::string unansweredHoleSpot()
{
    const NewerGuide* guide = NewerGuide::running();
    const engine::Widget* lit = guide && guide->isPointing() ? guide->litWidget() : nullptr;
    if (!lit)
        return {};
    // The hole's corners are rounded: these spots lie just inside the lit ring, along its edges and across it.
    constexpr float kInset = 10;
    const engine::Rect hole = guide->hole();
    const std::vector<engine::Node*> nodes = screen::shown();
    const auto drawnAt = [&](const engine::Node* node) { return std::ranges::find(nodes, node) - nodes.begin(); };
    // Within a dialog that does not also hold the lit widget.
    const auto inDialogApart = [&](const engine::Node& node) {
        for (const engine::Node* up = &node; up; up = up->parent())
            if (dynamic_cast<const GameDlg*>(up) && !lit->isWithin(up))
                return true;
        return false;
    };
    for (const float across : {0.f, 0.25f, 0.5f, 0.75f, 1.f})
        for (const float up : {0.f, 0.5f, 1.f}) {
            const engine::Vec2 spot{hole.left() + kInset + across * (hole.size.width - 2 * kInset),
                                    hole.bottom() + kInset + up * (hole.size.height - 2 * kInset)};
            if (!engine::Rect({}, engine::visibleSize()).contains(spot))
                continue;
            // A dialog in front of the guide takes its own taps; others go to the lit branch first. A dialog behind
            // the guide but drawn over the lit widget takes the tap there, as it would without the guide, and the spot
            // does not answer.
            const engine::Node* taker = screen::touchableAt(spot);
            if (taker && drawnAt(taker) > drawnAt(guide))
                continue;
            const bool underDialog = taker && drawnAt(taker) > drawnAt(lit) && inDialogApart(*taker);
            if (!underDialog && std::ranges::any_of(nodes, [&](const engine::Node* node) {
                    const auto* widget = dynamic_cast<const engine::Widget*>(node);
                    return widget && widget->isWithin(lit) && widget->isTouchable() && widget->covers(spot);
                }))
                continue;
            return fmt::format("a tap at ({:.0f}, {:.0f}) in the hole around {} {}", spot.x, spot.y,
                               screen::describe(*lit),
                               taker ? "reaches " + screen::describe(*taker) : "reaches nothing");
        }
    return {};
}

} // namespace drive
