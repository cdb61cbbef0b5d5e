#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

#include <functional>
#include <string_view>
#include <vector>

namespace engine {

class Node;

/// One finger on the screen, in design points.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return location - previous; }
};

using Touches = std::vector<Touch>;

enum class Key { Back = 8, Erase = 100, Enter = 101 };

/// What a node wants to hear of the player. It comes from `Node::addListener`; fill in the handlers that are needed.
/// It hears while its node is in the running scene, shown or not.
struct InputListener {
    WeakPtr<Node> owner;
    int priority = 0;

    /// Touches one by one: answering true claims the touch, and only those who claimed it hear the rest of it.
    /// A claim ends in exactly one of ended and cancelled, unless the node has left the scene.
    std::function<bool(const Touch&)> touchBegan;
    std::function<void(const Touch&)> touchMoved;
    std::function<void(const Touch&)> touchEnded;
    std::function<void(const Touch&)> touchCancelled;

    /// Keeps each phase of a claimed touch from the listeners behind. It is read after the handler of that phase.
    bool swallows = false;

    /// All at once: the touches whose beginning nobody swallowed. A move lists every such finger that is down.
    std::function<void(const Touches&)> touchesBegan;
    std::function<void(const Touches&)> touchesMoved;
    std::function<void(const Touches&)> touchesEnded;
    std::function<void(const Touches&)> touchesCancelled;

    /// A wheel turned at a place, away from the player for positive steps. True keeps it from the listeners behind.
    std::function<bool(Vec2 place, float steps)> wheel;

    /// Keys and typed text go to every listener.
    std::function<void(Key)> keyReleased;
    std::function<void(std::string_view text)> textTyped;
};

} // namespace engine
