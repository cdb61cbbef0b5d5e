#pragma once

#include "tools/pack/sound/Score.h"

#include <array>

namespace pack {

constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;
/// Left and right, equally long.
using Stereo = std::array<Samples, 2>;

/// The sound at its level, never clipping. One that does not loop ends where its last echo has died away.
Stereo synthesise(const Sound& sound);

} // namespace pack
