#pragma once

#include "engine/anim/Skeleton.h"

#include <span>
#include <string>

/// How long an effect stays after its movement, in seconds.
constexpr float kEffectLinger = 0.05f;

/// Starts a movement of "bones/<file>.ExportJson"; null when the file is missing. An empty movement is the first.
engine::Skeleton* playSkeleton(const std::string& file, const std::string& movement = {},
                               engine::Playback playback = engine::Playback::AsAuthored);

/// Plays a movement once. At its end `onComplete` runs, and the skeleton removes itself `linger` seconds later.
engine::Skeleton* playEffectOnce(const std::string& file, const std::string& movement, float linger,
                                 std::function<void()> onComplete = {});

/// The sound of the effects whose name holds a word.
struct SoundCue {
    const char* word;
    const char* sound;
};

/// The sound of the first cue that fits, or that of a buff.
const char* soundOfEffect(const std::string& effect, std::span<const SoundCue> cues);
