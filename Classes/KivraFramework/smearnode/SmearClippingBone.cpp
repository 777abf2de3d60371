/*
 * Combines a bone's smear canvas with a stencil: initWithBone() sets up the canvas and attaches
 * it, then the stencil is added.
 */
#include "Classes/KivraFramework/smearnode/SmearClippingBone.h"

#include "Classes/KivraFramework/smearnode/support/SmearShaders.h"

using namespace engine;

SmearClippingBone* SmearClippingBone::create(Bone* bone, Sprite* target, Sprite* stencil) {
    return makeWith<SmearClippingBone>([&](auto& node) { return node.initWithStencil(bone, target, stencil); });
}

SmearClippingBone* SmearClippingBone::create(Bone* bone, const std::string& targetFile,
                                             const std::string& stencilFile) {
    return create(bone, Sprite::create(targetFile), Sprite::create(stencilFile));
}

bool SmearClippingBone::initWithStencil(Bone* bone, Sprite* target, Sprite* stencil) {
    // The stencil is checked first, so a missing one leaves the bone's display as it was. The
    // blank sprite satisfies the check for a brush.
    if (!stencil || !initWithBone(bone, target, Sprite::create())) return false;
    initStencil(stencil);
    return true;
}

void SmearClippingBone::initShader() { installProgram(kProgramName, SmearClippingBonePositonTextureColor_frag); }
