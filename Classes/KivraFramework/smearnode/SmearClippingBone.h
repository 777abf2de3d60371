#pragma once

#include "Classes/KivraFramework/smearnode/SmearBone.h"
#include "Classes/KivraFramework/smearnode/SmearStencil.h"

// A bone's smear canvas behind a stencil. It stamps nothing until setPaint() gives it a brush.
class SmearClippingBone : public SmearStencil<SmearBone> {
public:
    // Null if the target or the stencil is missing.
    static SmearClippingBone* create(engine::Bone* bone, engine::Sprite* target, engine::Sprite* stencil);
    static SmearClippingBone* create(engine::Bone* bone, const std::string& targetFile, const std::string& stencilFile);

    virtual bool initWithStencil(engine::Bone* bone, engine::Sprite* target, engine::Sprite* stencil);

protected:
    void initShader() override;
};
