#pragma once

#include "engine/ui/Skin.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A container with an optional colour and picture behind its children, which it can clip to its size.
class Panel : public Widget {
public:
    static Panel* create() { return engine::create<Panel>(); }

    void setFill(Color color) { ground_.fill = color; }
    void setPicture(const std::string& name);
    void setMode(PictureMode mode) { ground_.skin.setMode(mode); }
    void setClipping(bool clips) { ground_.clips = clips; }

protected:
    void drawLook(DrawList& list, const DrawState& state) override;
    bool clipsChildren() const override { return ground_.clips; }
    Widget* cloneLook() const override;

    struct Ground {
        Color fill{0, 0, 0, 0};
        Skin skin;
        bool clips = false;
    };

    Ground ground_;
};

} // namespace engine
