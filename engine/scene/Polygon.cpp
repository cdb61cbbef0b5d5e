/*
 * Hands its corners to the draw list as one polygon, with the fill multiplied by the inherited
 * colour.
 */
#include "engine/scene/Polygon.h"

#include "engine/gfx/DrawList.h"

namespace engine {

Polygon* Polygon::create(std::vector<Vec2> corners, Color fill)
{
    return engine::create<Polygon>(std::move(corners), fill);
}

void Polygon::draw(DrawList& list, const DrawState& state)
{
    list.polygon(corners_, state.transform, fill_ * state.color);
}

} // namespace engine
