#pragma once

#include <functional>

#include "Classes/KivraFramework/StudioLayer.h"
#include "Engine/scene/Scene.h"

// The title screen, whose one button leads into the shop.
class HomeScene : public StudioLayer {
public:
    // Null if the layer cannot be built.
    static engine::Scene* scene() { return sceneThen({}); }
    // `whenShown` runs once the title has come in whole, just after the consent is asked, so that a dialog opened then
    // shows the title behind it.
    static engine::Scene* sceneThen(std::function<void()> whenShown);
    static HomeScene* create() { return engine::make<HomeScene>(); }

    bool init() override;
    void onEnterTransitionDidFinish() override;
    bool onBackKeyDown() override;

private:
    void onButtonClicked(engine::Ref* sender);
    void onShown();

    std::function<void()> whenShown;
    bool hasComeIn = false;
    bool hasEntered = false;
};
