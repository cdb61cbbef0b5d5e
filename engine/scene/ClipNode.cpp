/*
 * Draws its branch through a mask made from a second tree, the stencil, which has no parent; the
 * enter, exit and cleanup calls a parent would pass on are therefore forwarded here.
 */
#include "engine/scene/ClipNode.h"

#include "engine/gfx/DrawList.h"

namespace engine {

ClipNode* ClipNode::create(Node* stencil)
{
    auto* node = engine::create<ClipNode>();
    node->setStencil(stencil);
    return node;
}

void ClipNode::setStencil(Node* stencil)
{
    if (stencil_ && stencil_->isRunning())
        stencil_->onExit();
    stencil_ = stencil;
    if (stencil_ && isRunning())
        stencil_->onEnter();
}

void ClipNode::onEnter()
{
    Node::onEnter();
    // A child's handler, run by the base, may already have set and entered a stencil.
    if (stencil_ && !stencil_->isRunning())
        stencil_->onEnter();
}

void ClipNode::onExit()
{
    if (stencil_ && stencil_->isRunning())
        stencil_->onExit();
    Node::onExit();
}

void ClipNode::cleanup()
{
    if (stencil_)
        stencil_->cleanup();
    Node::cleanup();
}

void ClipNode::visit(DrawList& list, const DrawState& parent)
{
    if (!stencil_ || !isDrawn()) {
        Node::visit(list, parent);
        return;
    }
    const DrawState own = stateUnder(parent);
    list.beginMask(inverted_, alphaThreshold_);
    // White keeps this node's own tint out of the mask.
    stencil_->visit(list, {own.transform, kWhite});
    list.beginMasked();
    drawBranch(list, parent, own);
    list.endMask();
}

} // namespace engine
