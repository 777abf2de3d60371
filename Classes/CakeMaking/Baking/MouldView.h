#pragma once

#include "Classes/CakeMaking/Props/Animation.h"
#include "Classes/CakeMaking/Props/DragSprite.h"

enum class MouldType : int;

// A mould full of batter, which rises into a cake and may then burn.
class MouldView : public DragSprite {
public:
    static MouldView* create(MouldType mouldType, int cakeId) { return engine::make<MouldView>(mouldType, cakeId); }
    using DragSprite::init;
    virtual bool init(MouldType type, int cake);

    // Which of the cake's pieces this is, from 1. Each may have a batter and a body of its own.
    void setCakeMouldIndex(int index);

    void beginBakeAnimation();
    // A cake that has begun to burn goes on until it is black.
    void pauseBakeAnimation();
    void resumeBakeAnimation() { animation.timeline->resume(); }
    // Only the first call counts, so that the cake has time to darken.
    void enterBurntStatus();

private:
    void createAnimationMouldNode();

    Animation animation;
    int mouldType = 0;
    int cakeId = 0;
    bool burning = false;
};
