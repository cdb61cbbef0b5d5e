#pragma once

#include "engine/ui/ImageBox.h"

namespace quvogamesdk {

/// The desktop channel's floating button: a tab docked at a side of the screen, slim enough to stay within the margin
/// that every screen leaves. It follows the player from scene to scene and can be dragged along either side.
class FloatButton : public engine::ImageBox {
public:
    /// The place is a fraction of the screen.
    static void show(engine::Vec2 place, void (*onTap)());
    static void hide();

    bool init() override;

protected:
    bool startsDrag(const engine::Touch& touch) override;
    void dragMoved(const engine::Touch& touch) override;

private:
    void dock();
};

} // namespace quvogamesdk
