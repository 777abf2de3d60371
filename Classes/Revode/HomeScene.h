#pragma once

#include "Classes/KivraFramework/StudioLayer.h"
#include "Engine/scene/Scene.h"

// The title screen, whose one button leads into the shop.
class HomeScene : public StudioLayer {
public:
    // Null if the layer cannot be built.
    static engine::Scene* scene();
    static HomeScene* create() { return engine::make<HomeScene>(); }

    bool init() override;
    void onEnterTransitionDidFinish() override;
    bool onBackKeyDown() override;

private:
    void onButtonClicked(engine::Ref* sender);
};
