/*
 * Plays a layout's named animations on a widget and on others it finds by name. playAnimation
 * resolves each track's target once into animated_, shows time 0 at once and schedules a timer
 * whose ticks pass the elapsed time to showAnimationAt, which writes into the targets' poses.
 * Entries of animated_ match the tracks of lastAnimation_ by index, so the two must change
 * together; a target that was not found stays as a null entry.
 */
#include "engine/base/Log.h"
#include "engine/ui/LayoutAnimation.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr std::string_view kTimer = "(layout animation)";

} // namespace

void Widget::addAnimation(std::shared_ptr<const LayoutAnimation> animation)
{
    std::erase_if(animations_, [&](const auto& older) { return older->name == animation->name; });
    animations_.push_back(std::move(animation));
}

bool Widget::playAnimation(std::string_view name)
{
    const auto found = std::ranges::find_if(animations_, [name](const auto& known) { return known->name == name; });
    if (found == animations_.end()) {
        reportMissing(fmt::format("animation \"{}\" of the layout \"{}\"", name, this->name()));
        return false;
    }
    stopAnimation();
    // Shared ownership keeps these tracks alive even if addAnimation replaces the animation while
    // it plays.
    lastAnimation_ = *found;
    for (const LayoutAnimation::Track& track : lastAnimation_->tracks)
        animated_.push_back(track.target.empty() ? this : findByName<Widget>(track.target));
    showAnimationAt(0);
    schedule(kTimer, 0, [this, time = 0.f](float dt) mutable {
        time += dt;
        // Wrapping keeps a loop below its duration, so it does not reach the unschedule: with a
        // duration of 2, a time of 2.2 becomes 0.2. A zero duration skips fmod, which would give
        // NaN, and ends at the first tick.
        if (lastAnimation_->loops && lastAnimation_->duration > 0)
            time = std::fmod(time, lastAnimation_->duration);
        showAnimationAt(time);
        // This ends the timer alone; the last pose stays until stopAnimation resets it.
        if (time >= lastAnimation_->duration)
            unschedule(kTimer);
    });
    return true;
}

void Widget::stopAnimation()
{
    unschedule(kTimer);
    for (Widget* widget : std::exchange(animated_, {}))
        if (widget)
            widget->pose_ = {};
}

bool Widget::isAnimationPlaying() const
{
    return isScheduled(kTimer);
}

void Widget::showAnimationAt(float time)
{
    for (std::size_t index = 0; index < animated_.size(); ++index) {
        if (!animated_[index])
            continue;
        const LayoutAnimation::Track& track = lastAnimation_->tracks[index];
        const float value = track.valueAt(time);
        Pose& pose = animated_[index]->pose_;
        switch (track.property) {
            using enum LayoutAnimation::Property;
        case MoveX: pose.move.x = value; break;
        case MoveY: pose.move.y = value; break;
        case ScaleX: pose.scale.x = value; break;
        case ScaleY: pose.scale.y = value; break;
        case Rotation: pose.rotation = value; break;
        case Opacity: pose.opacity = std::clamp(static_cast<int>(value), 0, 255); break;
        }
    }
}

} // namespace engine
