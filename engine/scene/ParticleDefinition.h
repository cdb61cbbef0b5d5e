#pragma once

#include "engine/base/Geometry.h"

#include <optional>
#include <string>

namespace engine {

/// Red, green, blue and opacity from 0 to 1.
struct ColorF {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;
};

/// What a particle file says; docs/rendering.md lists its keys. Times are seconds, lengths points, angles degrees.
struct ParticleDefinition {
    /// A value from which each particle differs by at most the variation.
    struct Range {
        float value = 0;
        float variation = 0;
    };

    std::string picture;
    bool additive = true;
    /// Particles stay where they were born when the node moves on.
    bool trail = true;
    int maxCount = 80;
    /// Particles per second; without it, as many as keep `maxCount` alive.
    std::optional<float> rate;
    /// How long particles are born; for ever when negative.
    float duration = -1;
    Range life{1, 0};
    /// Anticlockwise from the right.
    Range angle{90, 180};
    Range speed{40, 0};
    Range startSize{32, 0};
    Range endSize{32, 0};
    Range spin;
    Vec2 gravity;
    Vec2 spread;
    ColorF startColor{1, 1, 1, 1};
    ColorF startColorVariation;
    /// Without it a particle keeps its colour and fades out.
    std::optional<ColorF> endColor;

    /// A file that is missing or broken is reported.
    static std::optional<ParticleDefinition> load(const std::string& path);
};

} // namespace engine
