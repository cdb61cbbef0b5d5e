#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Widget;
}

/// A scene that puts every kind of widget, a clipped hole, particles and a skeleton to work. What the player does
/// shows in its "status" text and goes to the log.
class Showcase : public engine::Scene {
public:
    static Showcase* create() { return engine::create<Showcase>(); }

    bool init() override;

private:
    void wireButtons(engine::Node& branch);
    void wireEntries();
    void tapped(engine::Widget& button);
    void showPopup(bool shown);
    void cutHoleAround(const engine::Widget& widget);
    void report(const std::string& status);

    engine::Widget* root_ = nullptr;
};
