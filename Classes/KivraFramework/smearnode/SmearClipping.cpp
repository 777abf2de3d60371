/*
 * Creates a smear canvas that is masked by a stencil, using its own fragment shader.
 */
#include "Classes/KivraFramework/smearnode/SmearClipping.h"

#include "Classes/KivraFramework/smearnode/support/SmearShaders.h"

using namespace engine;

SmearClipping* SmearClipping::create(Sprite* target, Sprite* stencil) {
    return makeWith<SmearClipping>([&](SmearClipping& node) { return node.initWithStencil(target, stencil); });
}

SmearClipping* SmearClipping::create(const std::string& targetFile, const std::string& stencilFile) {
    return create(Sprite::create(targetFile), Sprite::create(stencilFile));
}

bool SmearClipping::initWithStencil(Sprite* target, Sprite* stencil) {
    // The blank sprite stands in for the brush, because init() refuses a null one.
    if (!stencil || !init(target, Sprite::create())) return false;
    initStencil(stencil);
    return true;
}

// SmearNode::init() calls this while the canvas is being set up, before initStencil() runs.
void SmearClipping::initShader() { installProgram(kProgramName, SmearClippingPositonTextureColor_frag); }
