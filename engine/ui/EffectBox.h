#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// A widget whose look is a looping skeletal animation or a particle effect, with its origin at the widget's centre.
/// A clone is empty.
class EffectBox : public Widget {
public:
    static EffectBox* create() { return engine::create<EffectBox>(); }

    /// An empty movement is the file's first.
    void showSkeleton(const std::string& file, const std::string& movement);
    void showParticles(const std::string& file);

private:
    void show(Node* effect);
};

} // namespace engine
