/*
 * Follows one finger on a widget and decides whether it presses or drags. The listener made by
 * setTouchable feeds beginTouch, moveTouch and endTouch, which share finger_, pressed_ and
 * dragger_. At the start and on each move of a press, offerDrag asks this widget and then its
 * ancestors whether one wants to drag; once dragger_ is set, it receives the moves in place of the
 * touch handler.
 */
#include "engine/input/Input.h"
#include "engine/ui/Widget.h"

namespace engine {

// The listener is made at the first true and then kept; turning touch off just clears the flag.
void Widget::setTouchable(bool touchable)
{
    touchable_ = touchable;
    if (!touchable || listener_)
        return;
    listener_ = &addListener();
    listener_->swallows = true;
    listener_->touchBegan = [this](const Touch& touch) { return beginTouch(touch); };
    listener_->touchMoved = [this](const Touch& touch) { moveTouch(touch); };
    listener_->touchEnded = [this](const Touch& touch) { endTouch(touch, true); };
    listener_->touchCancelled = [this](const Touch& touch) { endTouch(touch, false); };
    listener_->wheel = [this](Vec2 place, float steps) { return turnWheel(place, steps); };
}

void Widget::setTapHandler(std::function<void()> handler)
{
    touchHandler_ = [handler = std::move(handler)](Widget*, TouchPhase phase) {
        if (phase == TouchPhase::Ended)
            handler();
    };
}

void Widget::setExtraTouchArea(Rect world)
{
    extraTouchArea_ = world;
}

bool Widget::covers(Vec2 world) const
{
    const auto holds = [world](const Widget& widget) {
        const Rect area = widget.touchArea();
        return !area.empty() && area.contains(widget.toLocal(world));
    };
    const bool extra = !extraTouchArea_.empty() && extraTouchArea_.contains(world);
    // The extra area stands in for the widget's own box, but a clipping ancestor can still rule
    // the point out.
    if (!extra && !holds(*this))
        return false;
    for (const Widget* outer = parentWidget(); outer; outer = outer->parentWidget())
        if (outer->clipsChildren() && !holds(*outer))
            return false;
    return true;
}

bool Widget::beginTouch(const Touch& touch)
{
    if (!accepts(touch.location))
        return false;
    // A second finger is kept from what lies behind, and otherwise ignored.
    if (finger_)
        return true;
    finger_ = touch.id;
    // If a drag starts at once, no Began is told and the widget does not count as pressed.
    if (!offerDrag(touch)) {
        pressed_ = true;
        tell(TouchPhase::Began, touch);
    }
    return true;
}

void Widget::moveTouch(const Touch& touch)
{
    if (finger_ != touch.id)
        return;
    if (dragger_) {
        dragger_->dragMoved(touch);
    } else if (offerDrag(touch)) {
        pressed_ = false;
        input().capture(touch.id, *listener_);
        dragger_->dragMoved(touch);
        // Told once per touch, since later moves take the first branch.
        tell(TouchPhase::Cancelled, touch);
    } else {
        pressed_ = covers(touch.location);
        tell(TouchPhase::Moved, touch);
    }
}

void Widget::endTouch(const Touch& touch, bool lifted)
{
    if (finger_ != touch.id)
        return;
    // Must be read before dropTouch clears dragger_. After a drag nothing is told: the press was
    // either cancelled when the drag began or not announced at all.
    const bool wasDrag = dragger_;
    dropTouch();
    if (!wasDrag)
        tell(lifted && accepts(touch.location) ? TouchPhase::Ended : TouchPhase::Cancelled, touch);
}

void Widget::dropTouch()
{
    finger_.reset();
    pressed_ = false;
    // dragger_ is emptied before the call, so code run by dragEnded finds no drag in progress.
    if (Widget* dragger = std::exchange(dragger_, nullptr))
        dragger->dragEnded();
}

bool Widget::offerDrag(const Touch& touch)
{
    for (Widget* widget = this; widget && !dragger_; widget = widget->parentWidget())
        if (widget->touchable_ && widget->startsDrag(touch))
            dragger_ = widget;
    return dragger_;
}

bool Widget::turnWheel(Vec2 world, float steps)
{
    if (!accepts(world))
        return false;
    for (Widget* widget = this; widget; widget = widget->parentWidget())
        if (widget->touchable_ && widget->wheelTurned(steps))
            break;
    // The wheel counts as handled even if no widget in the chain made use of it.
    return true;
}

void Widget::tell(TouchPhase phase, const Touch& touch)
{
    touched(phase, touch);
    // The handler may replace itself.
    if (const TouchHandler handler = touchHandler_)
        handler(this, phase);
}

} // namespace engine
