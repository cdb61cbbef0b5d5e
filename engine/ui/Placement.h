#pragma once

#include <optional>

namespace engine {

/// A share of the parent's length plus a number of points.
struct Length {
    float share = 0;
    float points = 0;

    float of(float parent) const { return share * parent + points; }
    bool operator==(const Length&) const = default;
};

/// Where a widget lies along one axis of its parent.
struct Span {
    Length place{0.5f, 0};
    float pivot = 0.5f;           // the point of the widget that lies at `place`, from 0 to 1
    std::optional<Length> length; // none: the widget's own

    bool stretches() const { return length && length->share != 0; }
    std::optional<float> lengthIn(float room) const
    {
        return length ? std::optional(length->of(room) > 0 ? length->of(room) : 0) : std::nullopt;
    }
};

/// The rule by which a widget follows its parent's size.
struct Placement {
    Span x;
    Span y;
};

} // namespace engine
