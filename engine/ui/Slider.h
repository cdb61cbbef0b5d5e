#pragma once

#include "engine/ui/ProgressBar.h"

namespace engine {

/// A bar whose percentage the player sets by its thumb. One that is higher than wide runs from the top down.
class Slider : public ProgressBar {
public:
    static Slider* create() { return engine::create<Slider>(); }
    Slider();

    void setThumb(const std::string& name) { thumb_.load(name); }

    /// Hears the player's changes, not those of `setPercent`.
    void setChangeHandler(std::function<void(float percent)> handler) { changeHandler_ = std::move(handler); }

protected:
    void drawLook(DrawList& list, const DrawState& state) override;
    Widget* cloneLook() const override;
    Rect touchArea() const override;
    bool startsDrag(const Touch& touch) override;
    void dragMoved(const Touch& touch) override;

private:
    bool isUpright() const { return size().height > size().width; }

    Skin thumb_;
    std::function<void(float)> changeHandler_;
};

} // namespace engine
