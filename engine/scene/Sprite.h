#pragma once

#include "engine/gfx/DrawList.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture that fills its node, anchored in the middle. A missing picture is reported and leaves the sprite empty.
class Sprite : public Node {
public:
    static Sprite* create() { return engine::create<Sprite>(); }
    static Sprite* create(const std::string& name);
    /// Shows a part of the picture, measured from its top left corner.
    static Sprite* create(const std::string& name, const Rect& source);
    static Sprite* create(Picture picture);

    Sprite();

    /// The node takes the picture's size.
    void setPicture(const std::string& name);
    virtual void setPicture(Picture picture);
    const Picture& picture() const { return picture_; }
    /// Empty unless the picture was set by name.
    const std::string& pictureName() const { return pictureName_; }

    /// Flipping leaves the children as they are.
    void setFlipX(bool flip) { paint_.flipX = flip; }
    void setFlipY(bool flip) { paint_.flipY = flip; }
    bool isFlippedX() const { return paint_.flipX; }
    bool isFlippedY() const { return paint_.flipY; }
    void setBlend(Blend blend) { paint_.blend = blend; }
    void setGrey(bool grey) { paint_.grey = grey; }
    bool isGrey() const { return paint_.grey; }

    void draw(DrawList& list, const DrawState& state) override;

protected:
    Paint paintFor(const DrawState& state) const;

private:
    Picture picture_;
    std::string pictureName_;
    Paint paint_;
};

} // namespace engine
