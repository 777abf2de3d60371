/*
 * Gives steps their shared machinery: a cake id, a completion report, a touch listener on
 * contentLayer and a looping hand. Both ways to initialise store the cake id before the base class
 * sets up the layer, so code that runs during the set-up can read it.
 */
#include "Classes/CakeMaking/StepLayerBase.h"

#include "Classes/CakeMaking/Kitchen.h"
#include "Engine/action/Actions.h"
#include "Engine/render/Sprite.h"

using namespace engine;

bool StepLayerBase::init(int cake) {
    cakeId = cake;
    return StudioLayer::init();
}

bool StepLayerBase::initWithLayout(const std::string& file, int cake) {
    cakeId = cake;
    return initWithCSBFile(file);
}

void StepLayerBase::completeStep() {
    // Without a callback the flag stays unset, so a later call can still report once one is in
    // place.
    if (completed || !stepCompleteCallback) return;
    completed = true;
    kitchen::play("success");
    fire(stepCompleteCallback);
}

void StepLayerBase::setTouchEventEnable(bool enable) {
    if (!touchListener) {
        touchListener = TouchListener::create();
        touchListener->setSwallowTouches(true);
        touchListener->onTouchBegan = [this](Touch* touch) { return touchBegan(touch); };
        touchListener->onTouchMoved = [this](Touch* touch) { touchMoved(touch); };
        touchListener->onTouchEnded = touchListener->onTouchCancelled = [this](Touch* touch) { touchEnded(touch); };
        contentLayer->addTouchListener(touchListener);
    }
    touchListener->setEnabled(enable);
}

void StepLayerBase::showDragHint(Vec2 from, Vec2 to) {
    removeDragHint();
    hintHand = Sprite::create("ui_public/public/guide/hand.png");
    hintHand->setAnchorPoint({0, 1});
    hintHand->setPosition(from);
    addChild(hintHand, kTopZOrder, "hintHand");
    // One second of glide, a jump back and two seconds of rest make a round of three seconds.
    hintHand->runAction(act::forever(act::sequence({act::moveTo(1, to), act::moveTo(0, from), act::delay(2)})));
}

void StepLayerBase::removeDragHint() {
    removeChild(hintHand);
    hintHand = nullptr;
}
