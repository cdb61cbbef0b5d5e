/*
 * Blends between the two keys around a moment and holds the end keys' values outside them.
 */
#include "engine/ui/LayoutAnimation.h"

#include <algorithm>
#include <cmath>

namespace engine {

float LayoutAnimation::Track::valueAt(float time) const
{
    // This is the first key strictly later than `time`, so the division below has a gap above
    // zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return keys.front().value;
    const Key& last = *std::prev(next);
    if (next == keys.end())
        return last.value;
    return std::lerp(last.value, next->value, ease(next->ease, (time - last.time) / (next->time - last.time)));
}

} // namespace engine
