/*
 * Clips the children by a stencil node that is held apart from them, so entering, leaving and
 * cleanup are passed on to it by hand.
 */
#include "Engine/render/ClippingNode.h"

#include "Engine/render/Renderer.h"

namespace engine {

ClippingNode* ClippingNode::create(Node* stencil) {
    ClippingNode* node = make<ClippingNode>();
    node->setStencil(stencil);
    return node;
}

void ClippingNode::setStencil(Node* node) {
    if (stencil && stencil->isRunning()) stencil->onExit();
    stencil = node;
    if (stencil && isRunning()) stencil->onEnter();
}

void ClippingNode::visit(Renderer& renderer, const Mat4& parentToWorld) {
    if (!isVisible() || getChildrenCount() == 0) return;
    const auto drawStencil = [&] {
        // The stencil needs this node's full transform, whereas Node::visit() below is given only
        // the parent's.
        if (stencil) stencil->visit(renderer, parentToWorld * getNodeToParentTransform());
    };
    renderer.drawClipped(drawStencil, alphaThreshold, inverted, [&] { Node::visit(renderer, parentToWorld); });
}

void ClippingNode::onEnter() {
    Node::onEnter();
    // The stencil may already be running, for instance if setStencil() was called during
    // Node::onEnter(), and must not enter twice.
    if (stencil && isRunning() && !stencil->isRunning()) stencil->onEnter();
}

void ClippingNode::onExit() {
    if (stencil && stencil->isRunning()) stencil->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (stencil) stencil->cleanup();
    Node::cleanup();
}

}  // namespace engine
