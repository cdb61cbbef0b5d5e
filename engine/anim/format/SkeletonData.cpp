/*
 * Works out where the bones are at a given time, from their keys alone and with nothing kept
 * between calls. A movement goes through its bones in order, starts each from its parent's
 * finished pose, moves to the bone's own clock and then applies its tracks. Tracks find the keys
 * around that time and blend between them.
 */
#include "engine/anim/format/SkeletonData.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float wrapped(float time, float period)
{
    // Rounding down keeps a negative time inside the period too: -0.5 with a period of 2 gives
    // 1.5. The period must not be 0.
    return time - period * std::floor(time / period);
}

void applyTracks(const Bone& bone, BonePose& pose)
{
    // Gathered apart from the pose, so the order of the tracks does not change the transform.
    // Depth and tint go straight into the pose, on top of what the parent handed down.
    Vec2 place;
    Vec2 scale{1, 1};
    float turn = 0;
    float skew = 0;
    for (const Track& track : bone.tracks) {
        const float value = track.valueAt(pose.time);
        switch (track.channel) {
        case Channel::X: place.x += value; break;
        case Channel::Y: place.y += value; break;
        case Channel::Z: pose.z += value; break;
        case Channel::Turn: turn += value; break;
        case Channel::Skew: skew += value; break;
        case Channel::ScaleX: scale.x *= value; break;
        case Channel::ScaleY: scale.y *= value; break;
        case Channel::Red: pose.tint[0] *= value; break;
        case Channel::Green: pose.tint[1] *= value; break;
        case Channel::Blue: pose.tint[2] *= value; break;
        // Clamped for each track, so a value above 1 can't undo a parent's fading.
        case Channel::Opacity: pose.tint[3] *= std::clamp(value, 0.0f, 1.0f); break;
        case Channel::Picture: pose.picture = static_cast<int>(value); break;
        case Channel::Play:
            pose.play = static_cast<int>(value);
            // The inner movement starts when its key is reached: a key at 1.25 has run for 1.75 at
            // time 3. Before the first key the difference is negative, and 0 is used.
            pose.playTime = std::max(0.0f, pose.time - track.keyAt(pose.time).time);
            break;
        }
    }
    pose.transform = pose.transform * Transform::from(place, scale, turn);
    if (skew != 0)
        pose.transform = pose.transform * Transform{.c = std::tan(radians(skew))};
}

} // namespace

const Track::Key& Track::keyAt(float time) const
{
    // Finds the first key after the time and steps back. Of several keys at the same time the last
    // one wins, which makes a jump possible.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    return next == keys.begin() ? *next : *(next - 1);
}

float Track::valueAt(float time) const
{
    const Key& from = keyAt(time);
    // Past this test the next key lies later than `from`, so the division below can't be by zero.
    if (&from == &keys.back() || time <= from.time)
        return from.value;
    const Key& to = *(&from + 1);
    return std::lerp(from.value, to.value, ease(to.curve, (time - from.time) / (to.time - from.time)));
}

std::vector<int> Bone::namesOf(Channel channel) const
{
    std::vector<int> names;
    for (const Track& track : tracks)
        if (track.channel == channel)
            for (const Track::Key& key : track.keys)
                if (key.value >= 0)
                    names.push_back(static_cast<int>(key.value));
    return names;
}

std::vector<BonePose> Movement::poseAt(float time) const
{
    const BonePose root{.time = time, .transform = {}};
    std::vector<BonePose> poses;
    poses.reserve(bones.size());
    for (const Bone& bone : bones) {
        // Children count from the parent's clock, with its delay and cycle already applied.
        BonePose pose = bone.parent == Bone::kNone ? root : poses[bone.parent];
        // A picture or an inner movement belongs to one bone and is not handed down.
        pose.picture = pose.play = Bone::kNone;
        pose.time -= bone.delay;
        if (bone.cycle > 0)
            pose.time = wrapped(pose.time, bone.cycle);
        pose.playTime = pose.time;
        // A hidden parent hides its children, whatever their own times are.
        pose.shown = pose.shown && pose.time >= 0 && pose.time <= bone.life;
        if (pose.shown)
            applyTracks(bone, pose);
        // Hidden bones get a pose as well, since poses are found by the index of their bone.
        poses.push_back(pose);
    }
    return poses;
}

const Movement* SkeletonData::find(std::string_view name) const
{
    for (const Movement& movement : movements)
        if (name.empty() || movement.name == name)
            return &movement;
    return nullptr;
}

} // namespace engine
