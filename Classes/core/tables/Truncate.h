#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

/// Cuts toward zero. What an int cannot hold stops at its limits, and not-a-number is 0.
inline int truncateToInt(double value)
{
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}
