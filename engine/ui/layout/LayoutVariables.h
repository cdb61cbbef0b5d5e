#pragma once

#include "engine/ui/layout/LayoutValue.h"

#include <map>

namespace engine {

/// The values that `{name}` stands for in a layout's strings.
using LayoutVariables = std::map<std::string, LayoutValue, std::less<>>;

/// Replaces the variables in every string of the value; an unknown one is an error.
LayoutValue substitute(LayoutValue value, const LayoutVariables& variables);

/// The variables of each copy that an entry's "repeat" asks for, on top of the outer ones.
std::vector<LayoutVariables> repetitions(const LayoutValue& entry, const LayoutVariables& outer);

} // namespace engine
