#pragma once

#include "engine/base/Ease.h"
#include "engine/base/Geometry.h"

#include <array>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What a track animates. `Picture` and `Play` hold indices into the skeleton's `names`.
enum class Channel { X, Y, Z, Turn, Skew, ScaleX, ScaleY, Opacity, Red, Green, Blue, Picture, Play };

/// One channel's value over a bone's time. It holds before the first key and after the last.
struct Track {
    struct Key {
        float time = 0;
        float value = 0;
        /// The curve that leads to this key.
        Ease curve = Ease::Linear;
    };

    Channel channel = Channel::X;
    /// Never empty, and in the order of time.
    std::vector<Key> keys;

    /// The last key that has been reached, or the first.
    const Key& keyAt(float time) const;
    float valueAt(float time) const;
};

struct Bone {
    static constexpr int kNone = -1;

    std::string name;
    /// Parents come before their children.
    int parent = kNone;
    /// Tracks of one channel combine: places and angles add, scales and colours multiply, a later name wins.
    std::vector<Track> tracks;
    Vec2 pivot{0.5f, 0.5f};
    std::optional<Size> size;
    bool additive = false;
    float delay = 0;
    float life = std::numeric_limits<float>::infinity();
    float cycle = 0;
    /// The file of the animation that is shown on this bone, if any.
    std::string skeleton;

    /// The indices of the pictures, or of the inner movements, that its keys name.
    std::vector<int> namesOf(Channel channel) const;
};

/// Where a bone is at one moment, in its skeleton's space.
struct BonePose {
    bool shown = true;
    /// The bone's own clock.
    float time = 0;
    Transform transform;
    float z = 0;
    /// Red, green, blue and opacity from 0 to 1.
    std::array<float, 4> tint{1, 1, 1, 1};
    int picture = Bone::kNone;
    /// The movement of the bone's own skeleton, and how long it has run.
    int play = Bone::kNone;
    float playTime = 0;
};

struct Movement {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<Bone> bones;

    /// A pose for each bone. It depends on the time alone, so a skeleton that is not drawn costs nothing.
    std::vector<BonePose> poseAt(float time) const;
};

/// An animation file with its includes, parameters, repeats and formulas worked out.
struct SkeletonData {
    /// The picture that stands for a plain rectangle.
    static constexpr std::string_view kFill = "fill";

    Size size;
    std::vector<std::string> names;
    /// The shared bones, shown while no movement has been played.
    Movement rest;
    std::vector<Movement> movements;

    /// An empty name means the first movement. Null when there is no such movement.
    const Movement* find(std::string_view name) const;
};

} // namespace engine
