/*
 * Works through the strawberries with cutCount as the one measure of progress: half of it gives
 * the strawberry and its parity the direction of the next cut, so a count of 3 means strawberry 2
 * and a horizontal cut. The busy flag keeps touchMoved from cutting while an entrance or a cut is
 * playing. The end of that animation clears it, then shows a tip, brings the next strawberry or
 * completes the step.
 */
#include "Classes/CakeMaking/Steps/MaterialSliceLayer.h"

#include <cmath>

#include "Classes/CakeMaking/Kitchen.h"
#include "Engine/render/MotionStreak.h"

using namespace engine;

namespace {

constexpr int kCuts = 6;
constexpr float kShortestSwipe = 20;
constexpr float kStreakSeconds = 0.35f;
constexpr float kStreakWidth = 20;

}  // namespace

bool MaterialSliceLayer::init(int cake) {
    if (!initWithLayout("makecake_strawberry.csb", cake)) return false;
    setTouchEventEnable(true);
    return true;
}

void MaterialSliceLayer::onEnter() {
    StepLayerBase::onEnter();
    bringStrawberry();
}

void MaterialSliceLayer::bringStrawberry() {
    busy = true;
    playThen(strawberryNumber() + "_in", [this] { enterAnimationEnd(); });
}

void MaterialSliceLayer::enterAnimationEnd() {
    busy = false;
    showSliceTip(true);
}

bool MaterialSliceLayer::touchBegan(Touch* touch) {
    if (!streak) {
        streak = MotionStreak::create(kStreakSeconds, 1, kStreakWidth, kWhite, "content/public/steak.png");
        addChild(streak, kTopZOrder);
    }
    streak->setPosition(convertToNodeSpace(touch->getLocation()));
    swipeDelta = {};
    return true;
}

void MaterialSliceLayer::touchMoved(Touch* touch) {
    // Another finger's release may have taken the trail.
    if (streak) streak->setPosition(streak->getPosition() + touch->getDelta());
    if (busy) return;

    const bool onStrawberry = strawberry()->getWorldBoundingBox().contains(touch->getLocation());
    // Moves add up with their signs, so 15 up and 15 down cancel out, while 12 and then 9 the same
    // way make 21 and cut.
    swipeDelta = onStrawberry ? swipeDelta + touch->getDelta() : Vec2();

    // Read before doSliceAction raises cutCount, which switches the wanted direction and would
    // select the other sound.
    const bool vertical = wantsVerticalCut();
    if (std::abs(vertical ? swipeDelta.y : swipeDelta.x) <= kShortestSwipe) return;
    doSliceAction();
    kitchen::play(vertical ? "cut" : "menu_come_in");
}

void MaterialSliceLayer::touchEnded(Touch*) {
    swipeDelta = {};
    removeStreak();
}

void MaterialSliceLayer::removeStreak() {
    removeChild(streak);
    streak = nullptr;
}

void MaterialSliceLayer::doSliceAction() {
    removeSliceTip();
    busy = true;
    playThen(strawberryNumber() + (wantsVerticalCut() ? "_incise1" : "_incise2"), [this] { onSliceAnimationEnd(); });
    ++cutCount;
}

void MaterialSliceLayer::onSliceAnimationEnd() {
    busy = false;
    // The count already includes this cut: 1 calls for the cut across, 2 for the next strawberry,
    // and 6 ends the step.
    if (!wantsVerticalCut()) return showSliceTip(false);
    if (cutCount < kCuts) return bringStrawberry();

    setTouchEventEnable(false);
    // With touch off, touchEnded may not come to take the trail away.
    removeStreak();
    completeStep();
}

void MaterialSliceLayer::showSliceTip(bool vertical) {
    if (!guide) guide = Animation::add("guide.csb", uiLayer, {}, kTopZOrder);
    guide.node->setPosition(strawberry()->findByName("icon")->getWorldBoundingBox().middle());
    guide.timeline->play(vertical ? "incision_v" : "incision_h", true);
}

// The guide exists by now, since busy is first cleared together with the first tip.
void MaterialSliceLayer::removeSliceTip() { guide.timeline->play("default", true); }
