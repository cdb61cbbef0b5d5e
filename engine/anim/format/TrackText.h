#pragma once

#include "engine/anim/format/Formula.h"
#include "engine/anim/format/SkeletonData.h"

/// Reads the texts that give a bone's values. Each function throws std::invalid_argument with the reason.
namespace engine::tracktext {

/// A single value.
float number(std::string_view text, FormulaScope& scope);

Ease curve(std::string_view name);

bool isProperty(std::string_view key);

/// The tracks of one animated property. Names of pictures and movements are added to `names`.
std::vector<Track> tracks(std::string_view property, std::string_view text, Ease usualCurve, FormulaScope& scope,
                          std::vector<std::string>& names);

} // namespace engine::tracktext
