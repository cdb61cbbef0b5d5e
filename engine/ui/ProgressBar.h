#pragma once

#include "engine/ui/Skin.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A bar that fills from left to right, in an optional track. Until it is given a size it has its pictures'.
class ProgressBar : public Widget {
public:
    static ProgressBar* create() { return engine::create<ProgressBar>(); }

    /// A filling with slices keeps its rounded ends; any other is cut off.
    void setPicture(const std::string& name);

    /// `padding` is the room between the track's edge and the filling.
    void setTrack(const std::string& name, float padding);
    void setReversed(bool reversed) { look_.reversed = reversed; }

    /// Kept within 0 to 100; what is not a number counts as 0.
    void setPercent(float percent);
    float percent() const { return look_.percent; }

protected:
    struct Look {
        Skin filling;
        Skin track;
        float padding = 0;
        float percent = 100;
        bool reversed = false;
    };

    void drawBar(DrawList& list, const DrawState& state, Size extent) const;
    void drawLook(DrawList& list, const DrawState& state) override { drawBar(list, state, size()); }
    Widget* cloneLook() const override;

    Look look_;
};

} // namespace engine
