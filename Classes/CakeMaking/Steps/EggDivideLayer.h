#pragma once

#include "Classes/CakeMaking/Steps/SugarStage.h"
#include "Classes/CakeMaking/Steps/ToolRackStep.h"
#include "Classes/KivraFramework/LoopingSound.h"

// Two eggs are cracked into a bowl, sugar is added, and the whites are whipped with one of two beaters. The second
// beater has to be bought, once.
class EggDivideLayer : public ToolRackStep {
public:
    static EggDivideLayer* create(int cakeId) { return engine::make<EggDivideLayer>(cakeId); }
    using StepLayerBase::init;
    bool init(int cake) override;

    void onEnter() override;
    void onExit() override;
    void onButtonTapped(engine::Node* button) override;

    void onItemTouchBegin(DragSprite* beater, engine::Vec2 location) override;
    void onItemClicked(DragSprite* beater) override;
    void onItemResponsed(DragSprite* beater) override;

private:
    void loadEggs();
    void beginEggKnockProgress();
    void touchEnded(engine::Touch* touch) override;
    void showEggKnockAnimation();
    void onEggCracked();

    void showDragTipAnimation();
    void showClickTipAnimation();
    void removeTipAnimation();
    void removeTipNode() { tip.remove(); }

    void loadSugar();

    // In EggBeating.cpp.
    void loadEggBeater();
    bool beaterCanUse(DragSprite* beater);
    void startBeating(int beaterNumber);

    int crackedEggCount = 0;
    CakeMaterial* currentEgg = nullptr;
    Animation tip;
    Animation egg;
    SugarStage sugar;
    bool beatingStarted = false;
    LoopingSound beatingSound;
};
