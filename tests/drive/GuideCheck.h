#pragma once

#include <string>

namespace drive {

/// Where a tap in the hole that the guide shows would not reach the widget that it lights; empty when every tap
/// would, or when no hole is shown.
std::string unansweredHoleSpot();

} // namespace drive
