#pragma once

#include "engine/scene/Node.h"

#include <ostream>

/// Looks at the running scene as a player would: only what is shown exists.
namespace drive::screen {

/// The shown nodes that a selector names, in drawing order. docs/testing.md describes selectors.
std::vector<engine::Node*> find(std::string_view selector);

/// The front one of those; null when there is none.
engine::Node* front(std::string_view selector);

/// Every text that is shown in a branch, decoration included.
std::vector<std::string> textsIn(engine::Node* branch);

/// What the player reads on the node itself, its decoration included.
std::vector<std::string> textsOn(engine::Node& node);

/// The front widget that would take a touch at a place.
engine::Node* touchableAt(engine::Vec2 place);

/// Every shown node, in drawing order.
std::vector<engine::Node*> shown();

/// The shown widgets that a tap on their middle would reach, in drawing order.
std::vector<engine::Node*> touchables();

/// A node's class and name.
std::string describe(const engine::Node& node);

void printTree(std::ostream& out);

} // namespace drive::screen
