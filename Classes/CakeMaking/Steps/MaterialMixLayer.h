#pragma once

#include "Classes/CakeMaking/Props/CandyNodeDelegate.h"
#include "Classes/CakeMaking/Steps/BowlStep.h"
#include "Classes/CakeMaking/Steps/SugarStage.h"

class CakeMaterial;
class CandyNode;

// The yolks, the sugar, the cake's other ingredients and its candies go into the bowl, in that order. The result is
// stored for the sifting step.
class MaterialMixLayer : public BowlStep, public CandyNodeDelegate {
public:
    static MaterialMixLayer* create(int cakeId) { return engine::make<MaterialMixLayer>(cakeId); }
    using BowlStep::init;
    bool init(int cake) override;

    void onItemTouchMove(DragSprite* item, engine::Vec2 location) override;
    void onItemTouchEnd(DragSprite* item, engine::Vec2 location) override;
    void onItemResponsed(DragSprite* item) override;
    void onCandyArriveDestination(engine::Node* candy) override;

private:
    void loadEgg();
    void onYolkToolMoveToDestination();
    void loadSugar();
    void keepSugar(engine::Node* pour);

    void loadOtherMaterials();
    // The item slides in from x to its material's place, and can then be dragged.
    void bringIn(CakeMaterial* item, int materialId, float x, std::function<void()> then);
    void hintNextMaterial();
    void playMaterialPotAnimation(int materialId);
    void onOtherMaterialDumped();

    void loadColorizedCandy();
    void finishAfterPause();
    void finishMixStep();

    SugarStage sugar;
    // The other ingredients: those that stand beside the bowl, and how many are not in it yet.
    std::vector<DragSprite*> waitingMaterials;
    int pendingMaterialCount = 0;
    int landedCandyCount = 0;
    CandyNode* candyShaker = nullptr;
};
