#pragma once

#include "Classes/CakeMaking/Props/DragSpriteDelegate.h"
#include "Classes/CakeMaking/StepLayerBase.h"

class CakeMaterial;

// Every ingredient stands on the shelf, and those that the cake needs are dragged onto their shadows on the worktop.
class MaterialChooseLayer : public StepLayerBase, public DragSpriteDelegate {
public:
    static MaterialChooseLayer* create(int cakeId) { return engine::make<MaterialChooseLayer>(cakeId); }
    using StepLayerBase::init;
    bool init(int cake) override;

    void onItemTouchMove(DragSprite* item, engine::Vec2 location) override;
    void onItemResponsed(DragSprite* item) override;

private:
    void setCakeId(int cake);
    void settle(CakeMaterial* ingredient);
    void updateMaterialsSelectStatus();
    void showTips();
    void removeTips() { removeDragHint(); }

    std::vector<int> neededMaterialIds;
    std::vector<int> chosenMaterialIds;
    engine::Layer* materialLayer = nullptr;
};
