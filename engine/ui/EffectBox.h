#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// A widget whose look is a looping skeletal animation, with its origin at the widget's centre.
class EffectBox : public Widget {
public:
    /// An empty movement is the file's first.
    static EffectBox* create(const std::string& file, const std::string& movement);

protected:
    Widget* cloneLook() const override { return create(file_, movement_); }

private:
    std::string file_;
    std::string movement_;
};

} // namespace engine
