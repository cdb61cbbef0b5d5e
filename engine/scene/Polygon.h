#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A filled convex shape with its corners in the node's own space.
class Polygon : public Node {
public:
    static Polygon* create(std::vector<Vec2> corners, Color fill);

    Polygon(std::vector<Vec2> corners, Color fill) : corners_(std::move(corners)), fill_(fill) {}

    void draw(DrawList& list, const DrawState& state) override;

private:
    std::vector<Vec2> corners_;
    Color fill_;
};

} // namespace engine
