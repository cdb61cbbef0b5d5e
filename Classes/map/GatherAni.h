#pragma once

#include "engine/ui/Widget.h"

/// The plant or the ore of a gathering place: swaying, or grey and still.
class GatherAni : public engine::Widget {
public:
    /// The kind is a UserMapGrid::GatherType; any other gives an empty figure.
    static GatherAni* create(int kind, bool grey);
};
