#pragma once

#include "engine/ui/Skin.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A widget that shows one picture, greyed while it is not bright. Until it is given a size it has its picture's.
class ImageBox : public Widget {
public:
    static ImageBox* create(const std::string& picture = {});

    /// A frame of any sheet, or a file; an empty name shows nothing.
    void setPicture(const std::string& name);
    const std::string& pictureName() const { return skin_.name(); }

    void setMode(PictureMode mode) { skin_.setMode(mode); }

    /// Stretches the picture between its corners even when it has no slices of its own.
    void setSliced(bool sliced) { skin_.setSliced(sliced); }

    void setLengths(std::optional<float> width, std::optional<float> height) override;

protected:
    void drawLook(DrawList& list, const DrawState& state) override;
    Widget* cloneLook() const override;

    Skin skin_;
};

} // namespace engine
