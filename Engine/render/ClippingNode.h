#pragma once

#include "Engine/scene/Node.h"

namespace engine {

// Shows its children only where the stencil has an alpha above the threshold or, inverted, only elsewhere. The stencil
// is any node, with its children. It stands in this node's space and shares its stage, but is never seen.
class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil = nullptr);

    void setStencil(Node* node);
    void setAlphaThreshold(float value) { alphaThreshold = value; }
    bool isInverted() const { return inverted; }
    void setInverted(bool value) { inverted = value; }

    void visit(Renderer& renderer, const Mat4& parentToWorld) override;
    void onEnter() override;
    void onExit() override;
    void cleanup() override;

private:
    RefPtr<Node> stencil;
    float alphaThreshold = 0;
    bool inverted = false;
};

}  // namespace engine
