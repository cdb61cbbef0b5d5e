/*
 * Scrolls a clipped panel by shifting its children by the offsets of two axes. An offset is 0 at
 * the left or bottom end and minus the axis's range at the right or top end. Touches, the wheel
 * and the scroll calls steer the axes and then call keepMoving(), which applies the offsets at
 * once and runs a single timer while anything still moves. Changes of the outer or inner size go
 * through fitRanges() instead.
 */
#include "engine/ui/ScrollArea.h"

#include "engine/input/InputListener.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr std::string_view kMotionTimer = "(scroll)";
constexpr float kSlop = 14;        // how far a finger may stray and still tap
constexpr float kCatchSpeed = 400; // a touch on a list that runs faster only stops it
constexpr float kWheelStep = 110;
constexpr float kMarkWidth = 6;
constexpr float kMarkMargin = 8;
constexpr float kShortestMark = 36;

/// The stretch of the window's edge that stands for the part in view, as its start and length.
std::pair<float, float> markStretch(const ScrollAxis& axis, float window)
{
    // With a window of 216 and a range of 216 the room is 200 and the mark 100 long; it starts at
    // 8 for offset 0 and at 108 for offset -216.
    const float room = window - 2 * kMarkMargin;
    const float length = std::max(room * window / (window + axis.range()), kShortestMark);
    return {kMarkMargin + (room - length) * std::clamp(-axis.offset() / axis.range(), 0.f, 1.f), length};
}

/// The least shift that brings a stretch into a window; of one too long, the middle.
float shiftInto(float low, float high, float window)
{
    // A stretch from 350 to 450 in a window of 300 needs a shift of -150, and one already in view
    // needs 0. The length test also keeps clamp()'s lower bound from exceeding its upper one.
    return high - low > window ? (window - low - high) / 2 : std::clamp(0.f, -low, window - high);
}

} // namespace

ScrollArea::ScrollArea()
{
    setAnchor({0, 0});
    setClipping(true);
    setTouchable(true);
}

Size ScrollArea::innerSize() const
{
    // The inner size is at least the visible one, so the ranges worked out from it are not
    // negative.
    return {std::max(wantedInner_.width, size().width), std::max(wantedInner_.height, size().height)};
}

void ScrollArea::setInnerSize(Size size)
{
    wantedInner_ = size;
    placeFollowers();
    fitRanges();
}

void ScrollArea::setSize(Size size)
{
    Panel::setSize(size);
    fitRanges();
}

void ScrollArea::fitRanges()
{
    across_.setRange(innerSize().width - size().width);
    // Offsets count from the bottom, so a new height would move the view away from what it shows
    // at the top. Keeping the distance from the top prevents that: at range 100 and offset -100, a
    // new range of 300 gives offset -300, still the top.
    if (const float range = innerSize().height - size().height; range != up_.range()) {
        const float fromTop = up_.range() + up_.offset();
        up_.setRange(range);
        up_.jumpTo(fromTop - range);
    }
    setChildShift(innerPosition());
}

void ScrollArea::setInnerPosition(Vec2 position, float seconds)
{
    across_.travelTo(position.x, seconds);
    up_.travelTo(position.y, seconds);
    keepMoving();
}

void ScrollArea::scrollTo(ScrollEdge edge, float seconds)
{
    if (edge == ScrollEdge::Top || edge == ScrollEdge::Bottom)
        up_.travelTo(edge == ScrollEdge::Top ? -up_.range() : 0, seconds);
    else
        across_.travelTo(edge == ScrollEdge::Right ? -across_.range() : 0, seconds);
    keepMoving();
}

float ScrollArea::percent() const
{
    if (direction_ == ScrollDirection::Horizontal)
        return movesAcross() ? std::clamp(-across_.offset() / across_.range(), 0.f, 1.f) * 100 : 0;
    // The vertical percentage counts from the top although the offset counts from the bottom:
    // range 400 and offset -100 give 75. scrollToPercent() turns it round in the same way.
    return movesUp() ? std::clamp(1 + up_.offset() / up_.range(), 0.f, 1.f) * 100 : 0;
}

void ScrollArea::scrollToPercent(float percent, float seconds)
{
    const float share = percent > 0 ? std::min(percent, 100.f) / 100 : 0;
    if (direction_ == ScrollDirection::Horizontal)
        across_.travelTo(-across_.range() * share, seconds);
    else
        up_.travelTo(-up_.range() * (1 - share), seconds);
    keepMoving();
}

void ScrollArea::reveal(const Node& node)
{
    // The node's box is brought into this area's own coordinates, where the window starts at 0, so
    // the shifts can be added to the inner position directly.
    const Rect box = transformToWorld().inverse().apply(node.worldBox());
    setInnerPosition(innerPosition() + Vec2{shiftInto(box.left(), box.right(), size().width),
                                            shiftInto(box.bottom(), box.top(), size().height)});
}

void ScrollArea::keepMoving()
{
    setChildShift(innerPosition());
    // A timer that already runs picks up the changed axes by itself; it ends once both have come
    // to rest.
    if (!isMoving() || isScheduled(kMotionTimer))
        return;
    schedule(kMotionTimer, 0, [this](float dt) {
        across_.advance(dt);
        up_.advance(dt);
        setChildShift(innerPosition());
        if (!isMoving())
            unschedule(kMotionTimer);
    });
}

bool ScrollArea::startsDrag(const Touch& touch)
{
    const Vec2 moved = touch.location - touch.start;
    const bool caught = std::hypot(across_.speed(), up_.speed()) > kCatchSpeed;
    // Straying counts only along an axis that can scroll, so a sideways swipe on a purely vertical
    // list does not start a drag.
    if (!caught && !(movesAcross() && std::abs(moved.x) > kSlop) && !(movesUp() && std::abs(moved.y) > kSlop))
        return false;
    across_.grab();
    up_.grab();
    // Starting from where the finger first touched lets the first dragMoved() make up the distance
    // that it strayed before the drag began.
    lastFingerPlace_ = toLocal(touch.start);
    keepMoving();
    return true;
}

void ScrollArea::dragMoved(const Touch& touch)
{
    const Vec2 place = toLocal(touch.location);
    // The exchange stores the new place and gives back the old one, so each call moves the axes by
    // just the step since the last.
    const Vec2 moved = place - std::exchange(lastFingerPlace_, place);
    across_.drag(movesAcross() ? moved.x : 0);
    up_.drag(movesUp() ? moved.y : 0);
    keepMoving();
}

void ScrollArea::dragEnded()
{
    across_.release();
    up_.release();
    keepMoving();
}

bool ScrollArea::wheelTurned(float steps)
{
    // Vertical scrolling takes the wheel if both axes move. The signs differ because positive
    // steps lead to the top, at minus the range, or to the left, at 0.
    if (movesUp())
        up_.nudge(-steps * kWheelStep);
    else if (movesAcross())
        across_.nudge(steps * kWheelStep);
    keepMoving();
    return movesUp() || movesAcross();
}

void ScrollArea::drawOverlay(DrawList& list, const DrawState& state)
{
    if (!isTouchable())
        return;
    const Paint paint{.color = state.color};
    if (movesUp()) {
        const auto [start, length] = markStretch(up_, size().height);
        mark_.draw(list, {size().width - kMarkWidth, start, kMarkWidth, length}, state.transform, paint);
    }
    if (movesAcross()) {
        const auto [start, length] = markStretch(across_, size().width);
        mark_.draw(list, {start, 0, length, kMarkWidth}, state.transform, paint);
    }
}

Widget* ScrollArea::cloneLook() const
{
    ScrollArea* copy = create();
    copy->ground_ = ground_;
    copy->direction_ = direction_;
    copy->mark_ = mark_;
    copy->wantedInner_ = wantedInner_;
    // The order matters: setSize() fits the ranges from the wanted inner size copied above, and as
    // that may move the offset, the position is set last.
    copy->setSize(size());
    copy->setInnerPosition(innerPosition());
    return copy;
}

} // namespace engine
