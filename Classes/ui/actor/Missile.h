#pragma once

#include "core/tables/TableKinds.h"
#include "engine/scene/Node.h"

/// What flies from a shooting pet to one of its targets.
class Missile : public engine::Node {
public:
    static Missile* create() { return engine::create<Missile>(); }

    /// Null for an element that has no missile.
    static Missile* create(TableKinds::E_Data_ElementType element);

    /// Flies straight there, head first, and removes itself after `onArrival`.
    void missileTo(engine::Vec2 destination, std::function<void()> onArrival);
};
