/*
 * Moves one offset between minus the range and 0. On each call `advance` runs one mode: a held
 * finger is measured for speed, timed travel eases to its target, and otherwise the axis coasts.
 * `drag` shifts the offset at once and may take it past an end, from where coasting springs it
 * back.
 */
#include "engine/ui/ScrollAxis.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kFriction = 3; // the rates are per second, of exponential decay
constexpr float kFrictionBeyond = 40;
constexpr float kSpring = 14;
constexpr float kSpeedMemory = 25;
constexpr float kRestingSpeed = 20; // points per second
constexpr float kTopSpeed = 5000;
constexpr float kMostStretch = 140; // points beyond an end
constexpr float kNudgeSeconds = 0.15f;

} // namespace

bool ScrollAxis::isMoving() const
{
    // The last test keeps a released axis moving while it is still beyond an end, even with no
    // speed.
    return held_ || speed_ != 0 || travelLeft_ > 0 || offset_ != clamped(offset_);
}

void ScrollAxis::setRange(float range)
{
    range_ = std::max(range, 0.f);
    offset_ = clamped(offset_);
}

void ScrollAxis::jumpTo(float offset)
{
    offset_ = clamped(offset);
    speed_ = travelLeft_ = 0;
}

void ScrollAxis::travelTo(float offset, float seconds)
{
    // Jumping to the present offset clears leftover speed, which would otherwise carry on after
    // the travel.
    jumpTo(seconds > 0 ? offset_ : offset);
    target_ = clamped(offset);
    travelLeft_ = seconds;
}

void ScrollAxis::grab()
{
    held_ = true;
    speed_ = travelLeft_ = draggedThisFrame_ = 0;
}

void ScrollAxis::drag(float distance)
{
    if (range_ == 0)
        return;
    const float wanted = offset_ + distance;
    const float before = offset_ - clamped(offset_);
    const float beyond = wanted - clamped(wanted);
    // Pulling further out meets a growing resistance.
    const float give = std::abs(beyond) > std::abs(before) ? (1 - std::abs(before) / kMostStretch) / 2 : 1;
    // From the end at 0, a pull of 40 moves 20; a second pull of 40 moves about 17, since the
    // resistance has grown.
    offset_ = clamped(wanted) + std::clamp(before + (beyond - before) * give, -kMostStretch, kMostStretch);
    draggedThisFrame_ += distance;
}

void ScrollAxis::release()
{
    held_ = false;
    // Beyond an end the speed is dropped, so the spring alone brings the offset back.
    speed_ = offset_ == clamped(offset_) ? std::clamp(speed_, -kTopSpeed, kTopSpeed) : 0;
}

void ScrollAxis::nudge(float distance)
{
    travelTo((travelLeft_ > 0 ? target_ : offset_) + distance, kNudgeSeconds);
}

void ScrollAxis::advance(float dt)
{
    if (dt <= 0)
        return;
    if (held_) {
        // Blends this frame's speed into the earlier ones, so a finger that rests before lifting
        // loses its fling.
        speed_ = std::lerp(draggedThisFrame_ / dt, speed_, std::exp(-kSpeedMemory * dt));
        draggedThisFrame_ = 0;
    } else if (travelLeft_ > 0) {
        const float timeLeft = std::max(travelLeft_ - dt, 0.f);
        const float shareLeft = timeLeft / travelLeft_;
        // The distance left shrinks with the square of the time left: at half the time, a quarter
        // remains, whatever the frame rate.
        offset_ = std::lerp(clamped(target_), offset_, shareLeft * shareLeft);
        travelLeft_ = timeLeft;
    } else {
        coast(dt);
    }
}

float ScrollAxis::clamped(float offset) const
{
    return std::clamp(offset, -range_, 0.f);
}

void ScrollAxis::coast(float dt)
{
    offset_ += speed_ * dt;
    const float beyond = offset_ - clamped(offset_);
    speed_ *= std::exp(-(beyond == 0 ? kFriction : kFrictionBeyond) * dt);
    if (std::abs(speed_) < kRestingSpeed)
        speed_ = 0;
    // Exponential decay never quite arrives, so the last half point is skipped and the axis can
    // come to rest.
    offset_ = clamped(offset_) + (std::abs(beyond) < 0.5f ? 0 : beyond * std::exp(-kSpring * dt));
}

} // namespace engine
