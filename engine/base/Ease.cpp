/*
 * Maps progress to a value by a short formula for each curve, and finds curves by their resource
 * names. `ease` settles both ends before it picks a formula. The back and elastic curves leave the
 * range from 0 to 1 on the way, so callers must accept such values.
 */
#include "engine/base/Ease.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

constexpr std::pair<std::string_view, Ease> kNames[] = {
    {"linear", Ease::Linear},
    {"step", Ease::Step},
    {"in", Ease::In},
    {"out", Ease::Out},
    {"inOut", Ease::InOut},
    {"cubicIn", Ease::CubicIn},
    {"cubicOut", Ease::CubicOut},
    {"sineIn", Ease::SineIn},
    {"sineOut", Ease::SineOut},
    {"sineInOut", Ease::SineInOut},
    {"expoIn", Ease::ExpoIn},
    {"expoOut", Ease::ExpoOut},
    {"backIn", Ease::BackIn},
    {"backOut", Ease::BackOut},
    {"elasticOut", Ease::ElasticOut},
    {"bounceOut", Ease::BounceOut},
};

float backIn(float t)
{
    constexpr float kOvershoot = 1.70158f;
    // Dips below 0 first: at 0.5 it gives 0.25 * (1.35079 - 1.70158), about -0.088.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// Four parabolas, each bounce a quarter as high as the one before.
float bounceOut(float t)
{
    const float x = t * 2.75f;
    // `top` is the lowest value of the arc, and neighbouring arcs meet at 1: at x = 2 both 0.25 +
    // 0.75 and 0.0625 + 0.9375 give 1.
    const auto arc = [x](float middle, float top) { return (x - middle) * (x - middle) + top; };
    if (x < 1)
        return arc(0, 0);
    if (x < 2)
        return arc(1.5f, 0.75f);
    return x < 2.5f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

} // namespace

float ease(Ease curve, float progress)
{
    // Some formulas alone would miss the ends: ExpoIn at 0 gives 2^-10, about 0.001.
    if (progress <= 0 || progress >= 1)
        return progress <= 0 ? 0 : 1;
    const float t = progress;
    const float rest = 1 - t;
    switch (curve) {
    case Ease::Linear: return t;
    case Ease::Step: return 0;
    case Ease::In: return t * t;
    case Ease::Out: return 1 - rest * rest;
    case Ease::InOut: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
    case Ease::CubicIn: return t * t * t;
    case Ease::CubicOut: return 1 - rest * rest * rest;
    case Ease::SineIn: return 1 - std::cos(t * kPi / 2);
    case Ease::SineOut: return std::sin(t * kPi / 2);
    case Ease::SineInOut: return (1 - std::cos(t * kPi)) / 2;
    case Ease::ExpoIn: return std::exp2(-10 * rest);
    case Ease::ExpoOut: return 1 - std::exp2(-10 * t);
    case Ease::BackIn: return backIn(t);
    case Ease::BackOut: return 1 - backIn(rest);
    // The cosine has a period of 0.3 and fades out; at 0.15 the value overshoots to about 1.35.
    case Ease::ElasticOut: return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / 0.3f);
    case Ease::BounceOut: return bounceOut(t);
    }
    return t;
}

std::optional<Ease> easeNamed(std::string_view name)
{
    for (const auto& [known, curve] : kNames)
        if (known == name)
            return curve;
    return std::nullopt;
}

} // namespace engine
