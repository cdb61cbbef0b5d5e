#pragma once

#include "engine/ui/Panel.h"
#include "engine/ui/ScrollAxis.h"

namespace engine {

enum class ScrollEdge { Top, Bottom, Left, Right };

/// A window on a larger inner area, which the player moves by dragging or with the wheel while it is touchable.
/// Its children are its own direct children, placed in the inner area's coordinates. Its anchor is its lower left.
class ScrollArea : public Panel {
public:
    static ScrollArea* create() { return engine::create<ScrollArea>(); }
    ScrollArea();

    void setDirection(ScrollDirection direction) { direction_ = direction; }

    /// The picture that shows, along the edge, where in the inner area the window is.
    void setMark(const std::string& name) { mark_.load(name); }

    /// Never smaller than the window. A change of either size keeps the distance scrolled from the top left.
    Size innerSize() const override;
    void setInnerSize(Size size);
    void setSize(Size size) override;

    /// The inner area's lower left corner in the window: y is 0 at the bottom and lowest at the top.
    Vec2 innerPosition() const { return {across_.offset(), up_.offset()}; }
    void setInnerPosition(Vec2 position, float seconds = 0);

    void scrollTo(ScrollEdge edge, float seconds = 0);

    /// From 0 at the top, or the left for a horizontal one, to 100.
    float percent() const;
    void scrollToPercent(float percent, float seconds = 0);

    /// Jumps as little as it takes to bring a node of its branch into the window.
    void reveal(const Node& node);

    bool isMoving() const { return across_.isMoving() || up_.isMoving(); }

protected:
    void drawOverlay(DrawList& list, const DrawState& state) override;
    Widget* cloneLook() const override;
    bool startsDrag(const Touch& touch) override;
    void dragMoved(const Touch& touch) override;
    void dragEnded() override;
    bool wheelTurned(float steps) override;

private:
    bool movesAcross() const { return direction_ != ScrollDirection::Vertical && across_.range() > 0; }
    bool movesUp() const { return direction_ != ScrollDirection::Horizontal && up_.range() > 0; }
    void fitRanges();
    void keepMoving();

    ScrollDirection direction_ = ScrollDirection::Vertical;
    Size wantedInner_;
    ScrollAxis across_;
    ScrollAxis up_;
    Skin mark_;
    Vec2 lastFingerPlace_;
};

} // namespace engine
