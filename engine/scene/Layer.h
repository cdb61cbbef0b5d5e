#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node that starts out as large as the screen.
class Layer : public Node {
public:
    static Layer* create() { return engine::create<Layer>(); }

    Layer();
};

/// The root of a tree that the `SceneStack` can run.
class Scene : public Layer {
public:
    static Scene* create() { return engine::create<Scene>(); }

    /// A scene that holds one node; null for a null one.
    static Scene* createWith(Node* content);
};

} // namespace engine
