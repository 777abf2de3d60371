#pragma once

#include "Classes/CakeMaking/Steps/BowlStep.h"
#include "Classes/KivraFramework/LoopingSound.h"

// The egg cream is poured onto the flour, and the two are stirred into batter for as long as a finger is at work.
class StirLayer : public BowlStep {
public:
    static StirLayer* create(int cakeId) { return engine::make<StirLayer>(cakeId); }
    using BowlStep::init;
    bool init(int cake) override;

    void onItemResponsed(DragSprite* eggCream) override;

private:
    void onEggCreamToolMoveToDestination();
    void createStirNode();
    void awaitStirring();
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void onStirActionComplete();
    void showStirTip();
    void removeStirTip() { stirTip.remove(); }
    void silence();

    Animation stir;
    Animation stirTip;
    LoopingSound stirSound;
};
