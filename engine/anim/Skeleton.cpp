/*
 * Plays skeleton movements on a scene node. `create` takes shared data from the library, `play`
 * selects a movement, `update` moves the time forward, and `draw` has the painter show the
 * movement at that time. Time and playing state live here, while replaced pictures are kept by the
 * painter and so outlast a change of movement.
 */
#include "engine/anim/Skeleton.h"

#include "engine/anim/SkeletonLibrary.h"
#include "engine/anim/SkeletonPainter.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kFramesPerSecond = 60;

/// Keeps the rounding of summed frame times from costing a movement one more frame.
constexpr float kEndTolerance = 1e-3f;

bool hasBone(const SkeletonData& data, const std::string& name)
{
    return std::ranges::any_of(data.movements, [&](const Movement& movement) {
        return std::ranges::count(movement.bones, name, &Bone::name) > 0;
    });
}

} // namespace

Skeleton* Skeleton::create(const std::string& file)
{
    std::shared_ptr<const SkeletonData> data = SkeletonLibrary::instance().load(file);
    return data ? engine::create<Skeleton>(file, std::move(data)) : nullptr;
}

// `movement_` starts on the rest movement and is never null, so drawing and `duration` work before
// the first `play`. It points into the shared data and is valid only while that data lives.
Skeleton::Skeleton(std::string file, const std::shared_ptr<const SkeletonData>& data)
    : file_(std::move(file)), painter_(std::make_unique<SkeletonPainter>(data)), movement_(&data->rest)
{
    Node::setSize(data->size);
}

// Defined here because the header only declares `SkeletonPainter`, and `unique_ptr` needs the
// complete type to delete it.
Skeleton::~Skeleton() = default;

bool Skeleton::play(std::string_view movement, Playback playback)
{
    const Movement* found = painter_->data().find(movement);
    if (!found) {
        reportMissing(fmt::format("movement {} of {}", movement, file_));
        return false;
    }
    movement_ = found;
    time_ = 0;
    looping_ = playback == Playback::AsAuthored ? found->loop : playback == Playback::Loop;
    playing_ = true;
    paused_ = false;
    return true;
}

bool Skeleton::hasMovement(std::string_view movement) const
{
    return painter_->data().find(movement) != nullptr;
}

void Skeleton::seek(float seconds)
{
    time_ = std::clamp(seconds, 0.0f, duration());
}

const std::string& Skeleton::currentMovement() const
{
    // The result is a reference, so the empty name needs an object that outlives the call.
    static const std::string none;
    return playing_ ? movement_->name : none;
}

float Skeleton::duration() const
{
    return movement_->length;
}

int Skeleton::frameCount() const
{
    // Rounded to the nearest frame, so a length stored as 0.49999 s still counts as 30 frames.
    return static_cast<int>(std::lround(duration() * kFramesPerSecond));
}

void Skeleton::setBonePicture(const std::string& bone, const std::string& picture, std::optional<Vec2> pivot)
{
    // An empty picture name is valid and passes an empty `Picture`, which hides the bone; an empty
    // or unknown bone name is reported.
    if (!bone.empty() && hasBone(painter_->data(), bone))
        painter_->replacePicture(bone, picture.empty() ? Picture() : pictures::get(picture), pivot);
    else
        reportMissing(fmt::format("bone {} of {}", bone, file_));
}

void Skeleton::onEnter()
{
    Node::onEnter();
    scheduleUpdate();
}

void Skeleton::update(float dt)
{
    if (!isPlaying())
        return;
    // A negative speed counts as 0: the pose holds and does not run backwards.
    time_ += dt * std::max(speed_, 0.0f);
    if (looping_) {
        time_ = std::fmod(time_, duration());
    } else if (time_ >= duration() - kEndTolerance) {
        // The time is set to the exact end so that the last pose stays visible. `playing_` is
        // cleared before the handler runs, otherwise a movement started by the handler would be
        // switched off again.
        time_ = duration();
        playing_ = false;
        // The handler is copied because it may replace `onComplete_` while it runs. It may also
        // remove this node, so no member is touched after the call.
        if (const CompletionHandler handler = onComplete_)
            handler(*this, movement_->name);
    }
}

void Skeleton::draw(DrawList& list, const DrawState& state)
{
    // Moves the drawing origin to the anchor point: a width of 200 with anchor 0.5 shifts it by
    // 100.
    const Transform toAnchor{.tx = anchor().x * size().width, .ty = anchor().y * size().height};
    painter_->draw(list, *movement_, time_, state.transform * toAnchor, {.color = state.color});
}

} // namespace engine
