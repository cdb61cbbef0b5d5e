/*
 * Computes lengths, overlaps of rectangles, and the building, use and inversion of affine maps.
 */
#include "engine/base/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Vec2::length() const
{
    return std::hypot(x, y);
}

Rect Rect::intersection(const Rect& other) const
{
    const Vec2 low{std::max(left(), other.left()), std::max(bottom(), other.bottom())};
    const Vec2 high{std::min(right(), other.right()), std::min(top(), other.top())};
    // Clamping keeps rectangles that lie apart from getting a negative size: 0 to 10 against 20 to
    // 30 gives width 0, not -10.
    return {low, {std::max(0.0f, high.x - low.x), std::max(0.0f, high.y - low.y)}};
}

Transform Transform::from(Vec2 position, Vec2 scale, float degrees)
{
    if (degrees == 0)
        return {scale.x, 0, 0, scale.y, position.x, position.y};
    // With y up, a positive angle turns anticlockwise, hence the sign: 90 degrees at scale 1 takes
    // (1, 0) to (0, -1).
    const float angle = radians(-degrees);
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle);
    return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, position.x, position.y};
}

Rect Transform::apply(const Rect& rect) const
{
    const Vec2 middle = apply(rect.center());
    // Absolute values add up the reach of both sides, so a turn or a mirroring scale cannot make
    // the box negative.
    const Size extent{std::abs(a) * rect.size.width + std::abs(c) * rect.size.height,
                      std::abs(b) * rect.size.width + std::abs(d) * rect.size.height};
    return {middle - extent.center(), extent};
}

Transform Transform::inverse() const
{
    constexpr float kFarAway = -1e9f;
    const float determinant = a * d - b * c;
    if (determinant == 0)
        return {0, 0, 0, 0, kFarAway, kFarAway};
    // The offsets are such that (tx, ty) maps back to the origin.
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

} // namespace engine
