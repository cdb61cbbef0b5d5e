#pragma once

#include "engine/scene/Node.h"

/// How the guide's hand is drawn around its fingertip: a mirror and a size on each axis, then a turn.
struct HandPose {
    engine::Vec2 scale{1, 1};
    float rotation = 0;
};

/// The way the hand comes to a fingertip on `screen` that keeps it on the screen and covers the least of what is
/// written there, the hole's caption and its neighbours' alike: from below where that leaves everything to be read,
/// else from above, from the side, straight from below or above, or at an angle between; it is drawn smaller only
/// where every way of the full hand would cover some letters. Nothing in `skipped` (the guide itself) counts.
HandPose handPoseAt(engine::Vec2 fingertip, const engine::Node& screen, const engine::Node* skipped);
