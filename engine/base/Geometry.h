#pragma once

#include <cstdint>
#include <numbers>

namespace engine {

constexpr float radians(float degrees)
{
    return degrees * std::numbers::pi_v<float> / 180;
}

constexpr float degrees(float radians)
{
    return radians * 180 / std::numbers::pi_v<float>;
}

/// A point or an offset in design points; y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    template <class X, class Y>
    constexpr Vec2(X across, Y up) : x(static_cast<float>(across)), y(static_cast<float>(up))
    {
    }

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const;
    float distanceTo(Vec2 other) const { return (other - *this).length(); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    template <class W, class H>
    constexpr Size(W across, H up) : width(static_cast<float>(across)), height(static_cast<float>(up))
    {
    }

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;

    constexpr Vec2 center() const { return {width / 2, height / 2}; }
};

/// An upright rectangle from its lower-left corner. Its edges belong to it.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Vec2 corner, Size extent) : origin(corner), size(extent) {}
    template <class X, class Y, class W, class H>
    constexpr Rect(X x, Y y, W width, H height) : origin(x, y), size(width, height)
    {
    }

    constexpr bool operator==(const Rect&) const = default;

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return origin + size.center(); }
    constexpr bool empty() const { return size.width <= 0 || size.height <= 0; }

    constexpr bool contains(Vec2 point) const
    {
        return point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
    }
    constexpr bool intersects(const Rect& other) const
    {
        return other.left() <= right() && other.right() >= left() && other.bottom() <= top() && other.top() >= bottom();
    }

    /// The part that both cover; empty when there is none.
    Rect intersection(const Rect& other) const;
};

/// Red, green, blue and opacity, not premultiplied.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr bool operator==(const Color&) const = default;

    /// Tints one colour by another.
    constexpr Color operator*(Color other) const
    {
        constexpr auto tint = [](int one, int two) { return static_cast<std::uint8_t>(one * two / 255); };
        return {tint(r, other.r), tint(g, other.g), tint(b, other.b), tint(a, other.a)};
    }

    constexpr Color withAlpha(int alpha) const { return {r, g, b, static_cast<std::uint8_t>(alpha)}; }
};

inline constexpr Color kWhite{255, 255, 255, 255};
inline constexpr Color kBlack{0, 0, 0, 255};

/// An affine map: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct Transform {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    /// Scales, then turns clockwise by degrees, then moves.
    static Transform from(Vec2 position, Vec2 scale, float degrees);

    constexpr Vec2 apply(Vec2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }

    /// The upright box around the mapped rectangle.
    Rect apply(const Rect& rect) const;

    /// The map that applies `inner` first and this one second.
    constexpr Transform operator*(const Transform& inner) const
    {
        const Vec2 moved = apply(Vec2{inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                moved.x,
                moved.y};
    }

    /// A map that flattens everything has no inverse; it answers one that sends every point far away.
    Transform inverse() const;
};

} // namespace engine
