#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// A rectangle in the node's colour and opacity, which its children do not share. It covers the screen by default.
class ColorLayer : public Layer {
public:
    static ColorLayer* create(Color color) { return engine::create<ColorLayer>(color); }
    static ColorLayer* create(Color color, Size size);

    explicit ColorLayer(Color color);

    void draw(DrawList& list, const DrawState& state) override;
};

} // namespace engine
