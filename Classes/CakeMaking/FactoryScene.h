#pragma once

#include "Classes/KivraFramework/StudioLayer.h"

class CakeDataInfo;
class StepLayerBase;

namespace engine {
class Scene;
}

// The kitchen. It runs the steps that the cake table lists for a cake, with a white fade between them. The last step,
// baking, never completes: its result leaves the scene.
class FactoryScene : public StudioLayer {
public:
    static engine::Scene* createScene(int cakeId);
    static FactoryScene* create(int cakeId) { return engine::make<FactoryScene>(cakeId); }
    using StudioLayer::init;
    bool init(int cake);

    void onEnter() override;
    void onButtonTapped(engine::Node* button) override;

private:
    void loadNextStep();
    void onStepCompleted();
    void showStepChangeAnimation();

    int cakeId = 0;
    std::size_t stepIndex = 0;
    // A retried bake replaces its step without telling the scene.
    engine::WeakRef<StepLayerBase> currentStep;
    CakeDataInfo* cakeInfo = nullptr;
};
