#pragma once

namespace engine {

/// The motion of a scroll view along one axis: dragging, coasting, springing back from beyond the ends, and timed
/// travel. The offset is that of the inner area in the view, from `-range` to 0.
class ScrollAxis {
public:
    float offset() const { return offset_; }
    float range() const { return range_; }
    float speed() const { return speed_; }
    bool isMoving() const;

    void setRange(float range);
    void jumpTo(float offset);
    void travelTo(float offset, float seconds);

    /// A finger stops all motion until it is lifted; the speed it had then carries on.
    void grab();
    void drag(float distance);
    void release();

    /// Adds to the travel under way, so that quick wheel notches sum up.
    void nudge(float distance);

    void advance(float dt);

private:
    float clamped(float offset) const;
    void coast(float dt);

    float offset_ = 0;
    float range_ = 0;
    float speed_ = 0;
    bool held_ = false;
    float draggedThisFrame_ = 0;
    float target_ = 0;
    float travelLeft_ = 0;
};

} // namespace engine
