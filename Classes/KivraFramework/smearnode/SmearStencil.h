#pragma once

#include "Classes/KivraFramework/smearnode/SmearNode.h"
#include "Classes/KivraFramework/smearnode/support/GLProgramUtility.h"

// Adds a stencil picture, centred on the canvas, to a smear node: paint lands only where the stencil's alpha is above
// the threshold or, inverted, only where it is not.
template <class Smear>
class SmearStencil : public Smear {
public:
    // A stencil without a picture changes nothing.
    virtual void setStencil(engine::Sprite* sprite) {
        engine::Texture2D* picture = sprite ? sprite->getTexture() : nullptr;
        if (!picture || picture == stencil->getTexture()) return;
        stencil->setTexture(picture);
        stencil->setPosition(this->getCanvaSize().middle());
        bindStencilTexture();
    }

    virtual void setAlphaThreshold(float value) {
        GLProgramUtility::bindUniformFloat(this->getPaint(), "f_alpha_threshold", value);
    }

    virtual void setInverted(bool value) {
        inverted = value;
        GLProgramUtility::bindUniformInt(this->getPaint(), "b_stencil_inverted", value);
    }

    virtual bool isInverted() const { return inverted; }

protected:
    static constexpr const char* kProgramName = "SmearClippingShaderName";

    void initStencil(engine::Sprite* sprite) {
        setStencil(sprite);
        setInverted(false);
        setAlphaThreshold(0);
        this->getSprite()->setBlendFunc(engine::kBlendNormal);
    }

    void bindStencilTexture() {
        GLProgramUtility::bindUniformVec2(this->getPaint(), "v_texSize_stencil", stencil->getContentSize().toVec2());
        GLProgramUtility::bindUniformTexture(this->getPaint(), "s_texture_stencil", stencil->getTexture());
    }

    void bindPaintPosition(engine::Vec2 point) override {
        Smear::bindPaintPosition(point);
        GLProgramUtility::bindUniformVec2(this->getPaint(), "v_texCoord_stencil", this->brushCornerIn(stencil, point));
    }

private:
    engine::RefPtr<engine::Sprite> stencil = engine::makeRef<engine::Sprite>();
    bool inverted = false;
};
