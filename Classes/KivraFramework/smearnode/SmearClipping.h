#pragma once

#include "Classes/KivraFramework/smearnode/SmearStencil.h"

// A smear canvas behind a stencil. It stamps nothing until setPaint() gives it a brush.
class SmearClipping : public SmearStencil<SmearNode> {
public:
    // Null if the target or the stencil is missing.
    static SmearClipping* create(engine::Sprite* target, engine::Sprite* stencil);
    static SmearClipping* create(const std::string& targetFile, const std::string& stencilFile);

    virtual bool initWithStencil(engine::Sprite* target, engine::Sprite* stencil);

protected:
    void initShader() override;
};
