#pragma once

#include "engine/scene/Node.h"

/// How the guide's hand is turned around its fingertip: a mirror on each axis, then a turn.
struct HandPose {
    engine::Vec2 scale{1, 1};
    float rotation = 0;
};

/// The way the hand comes to a fingertip on `screen` that keeps it on the screen and covers the least of what is
/// written there, the hole's caption and its neighbours' alike: from below where that leaves everything to be read,
/// else from above, from the side, or straight from below or above. Nothing in `skipped` (the guide itself) counts.
HandPose handPoseAt(engine::Vec2 fingertip, const engine::Node& screen, const engine::Node* skipped);
