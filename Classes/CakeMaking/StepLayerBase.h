#pragma once

#include "Classes/KivraFramework/StudioLayer.h"

// One mini-game of the making scene. A step fills the screen from its origin, so its points are world points.
class StepLayerBase : public StudioLayer {
public:
    static StepLayerBase* create(int cakeId) { return engine::make<StepLayerBase>(cakeId); }
    using StudioLayer::init;
    // For a step with no layout of its own.
    virtual bool init(int cake);

    std::function<void()> getStepCompleteCallback() const { return stepCompleteCallback; }
    void setStepCompleteCallback(std::function<void()> callback) { stepCompleteCallback = std::move(callback); }

    // A hand shows a drag over and over, in place of the one that it was showing.
    void showDragHint(engine::Vec2 from, engine::Vec2 to);
    void removeDragHint();

protected:
    bool initWithLayout(const std::string& file, int cake);

    // Cheers and reports that the step is done: once, and only if someone is listening.
    void completeStep();

    // The step's own listener, which swallows what touchBegan() claims. Switching it off drops a touch unreported.
    void setTouchEventEnable(bool enable);
    virtual bool touchBegan(engine::Touch*) { return true; }
    virtual void touchMoved(engine::Touch*) {}
    virtual void touchEnded(engine::Touch*) {}

    int cakeId = 0;

private:
    std::function<void()> stepCompleteCallback;
    bool completed = false;
    engine::TouchListener* touchListener = nullptr;
    engine::Node* hintHand = nullptr;
};
