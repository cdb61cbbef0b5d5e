/*
 * Gives a layer the visible size once, at construction; later screen changes do not reach it.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Engine.h"

namespace engine {

Layer::Layer()
{
    Node::setSize(visibleSize());
}

Scene* Scene::createWith(Node* content)
{
    if (!content)
        return nullptr;
    Scene* scene = create();
    scene->addChild(content);
    return scene;
}

} // namespace engine
