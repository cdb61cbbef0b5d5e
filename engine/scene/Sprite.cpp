/*
 * Shows a picture at the size of its node. Every way of setting one ends in setPicture(Picture),
 * which takes over the size and forgets the name, so callers that know a name must store it
 * afterwards.
 */
#include "engine/scene/Sprite.h"

namespace engine {

Sprite* Sprite::create(const std::string& name)
{
    Sprite* sprite = create();
    sprite->setPicture(name);
    return sprite;
}

Sprite* Sprite::create(const std::string& name, const Rect& source)
{
    Sprite* sprite = create(pictures::get(name).part(source));
    sprite->pictureName_ = name;
    return sprite;
}

Sprite* Sprite::create(Picture picture)
{
    Sprite* sprite = create();
    sprite->setPicture(std::move(picture));
    return sprite;
}

Sprite::Sprite()
{
    setAnchor({0.5f, 0.5f});
}

void Sprite::setPicture(const std::string& name)
{
    // Copied first, for the name may be this sprite's own.
    std::string kept = name;
    setPicture(pictures::get(kept));
    pictureName_ = std::move(kept);
}

void Sprite::setPicture(Picture picture)
{
    picture_ = std::move(picture);
    pictureName_.clear();
    setSize(picture_.size());
}

void Sprite::draw(DrawList& list, const DrawState& state)
{
    list.picture(picture_, {{}, size()}, state.transform, paintFor(state));
}

Paint Sprite::paintFor(const DrawState& state) const
{
    Paint paint = paint_;
    // The colour comes from the state at each draw; flips, blend and grey are the sprite's own.
    paint.color = state.color;
    return paint;
}

} // namespace engine
