#pragma once

#include "engine/anim/format/SkeletonData.h"
#include "engine/anim/format/SkeletonSource.h"

namespace engine {

/// Reads an animation file as docs/animations.md describes it. Throws `SkeletonError`.
SkeletonData readSkeleton(const std::string& file, const FileReader& read);

} // namespace engine
