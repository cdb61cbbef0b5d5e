/*
 * Fills the node's own rectangle with its tint.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/gfx/DrawList.h"

namespace engine {

ColorLayer* ColorLayer::create(Color color, Size size)
{
    ColorLayer* layer = create(color);
    layer->setSize(size);
    return layer;
}

ColorLayer::ColorLayer(Color color)
{
    setColor(color);
    // Needed because `setColor` keeps the old alpha: a colour with alpha 128 gives opacity 128.
    setOpacity(color.a);
    setCascadeOpacity(false);
}

void ColorLayer::draw(DrawList& list, const DrawState& state)
{
    list.fill({{}, size()}, state.transform, state.color);
}

} // namespace engine
