/*
 * Drives node actions: nodes join through `enlist`, and `update` advances their actions once per
 * frame and then drops nodes that have none left. Callbacks may add or stop actions while the
 * loops run, so removal waits until each loop is over. Pausing only sets a flag on the node, which
 * `advance` checks.
 */
#include "engine/action/ActionRunner.h"

#include <algorithm>

namespace engine {

ActionRunner::PausedNodes ActionRunner::pauseAll()
{
    PausedNodes paused;
    for (Node* node : nodes_)
        if (node && node->runningActionCount() > 0 && !node->actionsPaused_ && !isKeptRunning(*node)) {
            node->actionsPaused_ = true;
            paused.push_back(node);
        }
    return paused;
}

void ActionRunner::keepRunning(Node& branch)
{
    // Entries of nodes that are gone are cleared here, so the list does not grow with each branch
    // ever kept.
    std::erase_if(keptRunning_, [](Node* node) { return !node; });
    keptRunning_.push_back(&branch);
}

bool ActionRunner::isKeptRunning(const Node& node)
{
    // The walk starts at the node itself and follows its present parents, so a node that moves
    // into a kept branch later is covered too.
    for (const Node* ancestor = &node; ancestor; ancestor = ancestor->parent())
        if (std::ranges::any_of(keptRunning_, [ancestor](Node* kept) { return kept == ancestor; }))
            return true;
    return false;
}

void ActionRunner::resume(const PausedNodes& nodes)
{
    for (Node* node : nodes)
        if (node)
            node->actionsPaused_ = false;
}

void ActionRunner::update(float dt)
{
    // Nodes that a callback enlists start in the next frame.
    for (std::size_t index = 0, count = nodes_.size(); index < count; ++index)
        if (Node* node = nodes_[index])
            advance(*node, dt);

    std::erase_if(nodes_, [](Node* node) {
        // The flag must change together with the removal; if it stayed true, `enlist` would ignore
        // the node from then on.
        if (node)
            node->knownToRunner_ = !node->actions_.empty();
        return !node || !node->knownToRunner_;
    });
}

void ActionRunner::enlist(Node& node)
{
    // The flag keeps a node from being listed twice, which would advance its actions twice per
    // frame.
    if (!std::exchange(node.knownToRunner_, true))
        nodes_.push_back(&node);
}

void ActionRunner::advance(Node& node, float dt)
{
    // The count is fixed beforehand, so actions added by a callback wait for the next frame. Each
    // action gets the full `dt`, and the conditions are tested anew for each, because an earlier
    // callback may have paused the node.
    for (std::size_t index = 0, count = node.actions_.size(); index < count; ++index) {
        Node::RunningAction& running = *node.actions_[index];
        float time = dt;
        if (node.running_ && !node.actionsPaused_ && !running.stopped &&
            running.action.advance(node, time, running.stopped))
            running.stopped = true;
    }
    std::erase_if(node.actions_, [](const auto& running) { return running->stopped; });
}

ActionRunner& actionRunner()
{
    static ActionRunner instance;
    return instance;
}

} // namespace engine
