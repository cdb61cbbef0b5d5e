#pragma once

#include "engine/gfx/DrawList.h"
#include "engine/ui/WidgetModes.h"

#include <string>

namespace engine {

/// One of a widget's own pictures: it stretches between its slices when it has any, and follows its mode otherwise.
class Skin {
public:
    /// An empty name shows nothing.
    void load(const std::string& name);
    void setMode(PictureMode mode) { mode_ = mode; }
    /// Stretches even a picture without slices of its own, keeping a third of it at each side.
    void setSliced(bool sliced) { sliced_ = sliced; }

    explicit operator bool() const { return static_cast<bool>(picture_); }
    const std::string& name() const { return name_; }
    const Picture& picture() const { return picture_; }
    Size size() const { return picture_.rect.size; }
    bool keepsShape() const { return picture_ && picture_.slice.isZero() && !sliced_ && mode_ != PictureMode::Stretch; }

    void draw(DrawList& list, const Rect& box, const Transform& transform, const Paint& paint) const;

private:
    std::string name_;
    Picture picture_;
    PictureMode mode_ = PictureMode::Fit;
    bool sliced_ = false;
};

} // namespace engine
