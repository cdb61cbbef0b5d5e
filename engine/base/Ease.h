#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// The curve along which a value travels. "In" starts slowly, "Out" ends slowly.
enum class Ease {
    Linear,
    Step,
    In,
    Out,
    InOut,
    CubicIn,
    CubicOut,
    SineIn,
    SineOut,
    SineInOut,
    ExpoIn,
    ExpoOut,
    BackIn,
    BackOut,
    ElasticOut,
    BounceOut,
};

/// Maps progress from 0 to 1 onto the curve, which starts at exactly 0 and ends at exactly 1.
float ease(Ease curve, float progress);

/// The curve that a resource names: "linear", "step", "in", "sineInOut", "backOut" and so on.
std::optional<Ease> easeNamed(std::string_view name);

} // namespace engine
