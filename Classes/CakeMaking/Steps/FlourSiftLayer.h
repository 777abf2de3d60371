#pragma once

#include "Classes/CakeMaking/Steps/BowlStep.h"
#include "Classes/KivraFramework/LoopingSound.h"

// The bag of flour is emptied into a sieve, which is then waggled over the bowl until that is full.
class FlourSiftLayer : public BowlStep {
public:
    static FlourSiftLayer* create(int cakeId) { return engine::make<FlourSiftLayer>(cakeId); }
    using BowlStep::init;
    bool init(int cake) override;

    void onItemTouchBegin(DragSprite* item, engine::Vec2 location) override;
    void onItemTouchMove(DragSprite* item, engine::Vec2 location) override;
    void onItemTouchEnd(DragSprite* item, engine::Vec2 location) override;
    void onItemResponsed(DragSprite* bag) override;

private:
    void createSifter();
    void showFlourAnimation();
    void showSiftTip();
    void removeSiftTip() { siftTip.remove(); }
    void startFlourFall();
    void stopFlourFall();
    bool isSiftDone() const;

    DragSprite* sifter = nullptr;
    engine::Node* sifterFlour = nullptr;
    int siftCount = 0;
    // The emitters behind and in front of the mesh, while the sieve is held.
    std::vector<engine::Node*> flourParticles;
    Animation siftTip;
    LoopingSound filterSound;
};
