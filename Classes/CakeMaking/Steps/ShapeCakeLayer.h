#pragma once

#include "Classes/CakeMaking/Props/Animation.h"
#include "Classes/CakeMaking/StepLayerBase.h"

class CakeDataInfo;
class CakeMaterial;

// The bowl is dragged to one mould after another. It tilts on the way, and pours by itself when it gets there.
class ShapeCakeLayer : public StepLayerBase {
public:
    static ShapeCakeLayer* create(int cakeId) { return engine::make<ShapeCakeLayer>(cakeId); }
    using StepLayerBase::init;
    bool init(int cake) override;

    void update(float dt) override;

private:
    void createPot();
    void createMould();
    void onMouldArrived();
    void slideMould(float distance, std::function<void()> then);
    // How far the pot's left edge still is from where the mould stands.
    float distanceToMould() const;

    void doDumpAnimation();
    void dumpAnimationFrameCallback(const engine::FrameEvent& event);
    void onDumpAnimationComplete();

    CakeMaterial* pot = nullptr;
    engine::Sprite* batterSprite = nullptr;
    Animation pour;
    // The pot pours between these two.
    engine::Sprite* mouldBack = nullptr;
    engine::Sprite* mouldFront = nullptr;
    // The distance over which the pot tilts fully.
    float tiltDistance = 1;
    bool pourStarted = false;
    int filledMoulds = 0;
    CakeDataInfo* cakeInfo = nullptr;
};
