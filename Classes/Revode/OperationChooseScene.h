#pragma once

#include "Classes/KivraFramework/StudioLayer.h"
#include "Engine/scene/Scene.h"

class CakeDataInfo;

// A menu for one kind of cake: bake it, decorate a baked one, buy a baked one, or go back to the shop.
class OperationChooseScene : public StudioLayer {
public:
    static engine::Scene* createScene(int cakeId);
    // Null for a cake that does not exist.
    static OperationChooseScene* create(int cakeId) { return engine::make<OperationChooseScene>(cakeId); }
    bool init(int cakeId);

    void onEnter() override;

private:
    using StudioLayer::init;

    const CakeDataInfo* cake() const;
    void updateCakeUI();
    void checkCakeNum();
    void onWidgetClick(engine::Ref* sender, TouchEventType type);
    void buyBakedCake();

    int m_cakeId = 0;
};
