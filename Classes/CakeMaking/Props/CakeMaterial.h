#pragma once

#include "Classes/CakeMaking/Props/DragSprite.h"

// The rows of the material table that the steps know by name.
namespace material {

constexpr int kFlour = 40101;
constexpr int kEggs = 40102;
constexpr int kMilk = 40104;
constexpr int kOil = 40105;
constexpr int kChocolate = 40106;
constexpr int kStrawberry = 40107;
constexpr int kCandy = 40108;

}  // namespace material

// An ingredient or a tool. It rests at a scale of its own, on a shadow that goes while it is held.
class CakeMaterial : public DragSprite {
public:
    static CakeMaterial* create(int materialId) { return engine::make<CakeMaterial>(materialId); }
    static CakeMaterial* create(engine::Texture2D* image, engine::Texture2D* shadowImage) {
        return engine::make<CakeMaterial>(image, shadowImage);
    }
    static CakeMaterial* create(const std::string& file, const std::string& shadowFile);
    using DragSprite::init;
    virtual bool init(int materialId);
    // The shadow may be null.
    virtual bool init(engine::Texture2D* image, engine::Texture2D* shadowImage);

    void setShadowVisiable(bool show);
    void setOriginalScale(float value);
    float getRestingScale() const override { return originalScale; }

    bool touchBegan(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

private:
    engine::Sprite* shadow = nullptr;
    float originalScale = 0.5f;
};
