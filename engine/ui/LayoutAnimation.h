#pragma once

#include "engine/base/Ease.h"

#include <string>
#include <vector>

namespace engine {

/// A named key-frame animation of the widgets of a layout.
struct LayoutAnimation {
    enum class Property { MoveX, MoveY, ScaleX, ScaleY, Rotation, Opacity };

    struct Key {
        float time = 0;
        float value = 0;
        Ease ease = Ease::Linear; // of the way to this key
    };

    /// One property of one widget over time.
    struct Track {
        std::string target; // empty for the animation's owner
        Property property = Property::Opacity;
        std::vector<Key> keys; // in time order, never empty

        float valueAt(float time) const;
    };

    std::string name;
    bool loops = false;
    float duration = 0;
    std::vector<Track> tracks;
};

} // namespace engine
