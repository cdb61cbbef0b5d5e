#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only where its stencil draws, or only elsewhere when inverted. The stencil is any tree of nodes,
/// placed in this node's space; it is no child, so it is never seen and hears no input, but its actions run.
class ClipNode : public Node {
public:
    static ClipNode* create(Node* stencil = nullptr);

    /// Without a stencil nothing is clipped.
    void setStencil(Node* stencil);
    Node* stencil() const { return stencil_; }

    void setInverted(bool inverted) { inverted_ = inverted; }
    bool isInverted() const { return inverted_; }

    /// Only stencil pixels with a greater alpha count. At 1, the default, whole quads count whatever they show.
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    float alphaThreshold() const { return alphaThreshold_; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void visit(DrawList& list, const DrawState& parent) override;

private:
    Ptr<Node> stencil_;
    bool inverted_ = false;
    float alphaThreshold_ = 1;
};

} // namespace engine
