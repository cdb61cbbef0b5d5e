/*
 * Draws a picture stretched between fixed borders, taken from the explicit insets first, then the
 * picture's own, then its thirds.
 */
#include "engine/scene/NineSlice.h"

namespace engine {

NineSlice* NineSlice::create(const std::string& name)
{
    auto* node = engine::create<NineSlice>();
    node->setPicture(name);
    return node;
}

NineSlice* NineSlice::create(const std::string& name, Size size)
{
    NineSlice* node = create(name);
    node->setSize(size);
    return node;
}

void NineSlice::setPicture(Picture picture)
{
    // Read before the base call and put back after it; only a node of zero size takes what the
    // base leaves.
    const Size before = size();
    Sprite::setPicture(std::move(picture));
    if (before != Size{})
        setSize(before);
}

Insets NineSlice::insets() const
{
    if (insets_)
        return *insets_;
    if (!picture().slice.isZero())
        return picture().slice;
    // A 90 x 60 picture gives 30, 20, 30, 20.
    const Size third = picture().size() * (1.0f / 3);
    return {third.width, third.height, third.width, third.height};
}

void NineSlice::draw(DrawList& list, const DrawState& state)
{
    list.nineSlice(picture(), {{}, size()}, insets(), state.transform, paintFor(state));
}

} // namespace engine
