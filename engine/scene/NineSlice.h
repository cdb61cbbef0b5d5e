#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A sprite whose corners keep their size when it is resized. The borders are the picture's own, or else its thirds.
class NineSlice : public Sprite {
public:
    static NineSlice* create(const std::string& name);
    static NineSlice* create(const std::string& name, Size size);

    /// A node that already has a size keeps it.
    void setPicture(Picture picture) override;
    using Sprite::setPicture;

    void setInsets(const Insets& insets) { insets_ = insets; }
    Insets insets() const;

    void draw(DrawList& list, const DrawState& state) override;

private:
    std::optional<Insets> insets_;
};

} // namespace engine
