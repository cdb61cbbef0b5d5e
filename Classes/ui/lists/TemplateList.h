#pragma once

#include "ui/GameView.h"

/// What row lists and icon grids share. A list's position is its upper left corner: its entries hang below it.
class TemplateList : public Widget {
public:
    /// Where a scroll view stands after its list has been rebuilt.
    enum class Scroll { Keep, ToTop, ToBottom };

    TemplateList() { setAnchor({0, 0}); }

    /// `offset` as a share of how far the list is higher than the view; 0 when the two are equally high.
    float getPrecent(float offset, float viewHeight) const;

    /// The view that shows the list.
    WeakPtr<GameView> owner;

protected:
    /// What is left on either side of as many whole cells as fit.
    static float marginFor(float room, float cell);

    /// Adds an entry that reaches its place from `slide` points further right.
    void slideIn(Widget* entry, Vec2 place, float slide);

    /// Hangs entries of that total height from the top of the view, and returns the height that stays free.
    float finish(Size view, float height);

    /// Moves into the scroll view and gives it the inner area that the list needs.
    void settleIn(ScrollArea* scroll, float freeHeight, Scroll where);
    static Size sizeOf(const ScrollArea* scroll);
};
