#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Advances the actions of all nodes in the running scene.
class ActionRunner {
public:
    using PausedNodes = std::vector<WeakPtr<Node>>;

    /// Holds the actions of every node that has some running, and answers those nodes for `resume`.
    /// Nodes that were held already are not among them, so pauses nest.
    PausedNodes pauseAll();
    void resume(const PausedNodes& nodes);

    /// Keeps a branch's actions going through every `pauseAll`, for what must go on over a paused game.
    void keepRunning(Node& branch);

    void update(float dt);

private:
    friend class Node;

    void enlist(Node& node);
    static void advance(Node& node, float dt);
    bool isKeptRunning(const Node& node);

    std::vector<WeakPtr<Node>> nodes_;
    std::vector<WeakPtr<Node>> keptRunning_;
};

ActionRunner& actionRunner();

} // namespace engine
