/*
 * Runs a cycle of mould and bottle. A mould slides in from the left and the bottles left over
 * become touchable. The one that reaches the mould is struck off the list and replaced on screen
 * by a pouring animation. When that ends, the coloured mould slides out to the right and a new
 * cycle starts, or the step completes if no bottle is left.
 */
#include "Classes/CakeMaking/Steps/ColourationLayer.h"

#include "Classes/CakeMaking/Kitchen.h"
#include "Classes/CakeMaking/Props/CakeMaterial.h"
#include "Classes/KivraFramework/Screen.h"
#include "Engine/action/Actions.h"

using namespace engine;
using kivraFramework::SCREEN_SIZE;

namespace {

constexpr int kBottles = 3;
constexpr float kBottleSpacing = 140;
constexpr float kBottleScale = 0.7f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kFirstDropSeconds = 1;

std::string mouldLayout(int colour) { return "makecake_pigment_colour" + std::to_string(colour) + ".csb"; }

}  // namespace

bool ColourationLayer::init(int cake) {
    if (!initWithRack(cake)) return false;
    createColourationTools();
    createMould();
    return true;
}

void ColourationLayer::createColourationTools() {
    for (int colour = 1; colour <= kBottles; ++colour) {
        CakeMaterial* bottle = CakeMaterial::create(kitchen::art("pigment/colour_" + std::to_string(colour) + ".png"),
                                                    kitchen::art("pigment/colour_s.png"));
        bottle->setTag(colour);
        // Offsets along the rack are 70, 210 and 350 for bottles 1, 2 and 3.
        addTool(bottle, (colour - 0.5f) * kBottleSpacing, kBottleScale);
        bottles.push_back(bottle);
    }
    play("in");
}

void ColourationLayer::createMould() {
    // One plain mould serves all cycles. It is sent back to the left of the screen and slides in
    // again.
    if (!mould) mould = Animation::add(mouldLayout(1), this, {}, kTopZOrder);
    mould.timeline->play("default");
    mould.node->setPosition(-SCREEN_SIZE.width / 2, workPlace().y);
    mouldSlide =
        mould.node->runAction(act::then(act::moveTo(kSlideSeconds, workPlace()), [this] { onMouldArrived(); }));
}

void ColourationLayer::onMouldArrived() {
    for (CakeMaterial* bottle : bottles) bottle->setTouchEnable(true);
    showDragHint(placeInRack(bottles.front()), workPlace());
}

void ColourationLayer::lockBottles() {
    for (CakeMaterial* bottle : bottles) {
        bottle->setTouchEnable(false);
        if (bottle->getParent() != this) continue;

        // Another finger held it, and it would be left hanging in the air.
        bottle->stopAllActions();
        bottle->setShadowVisiable(true);
        bottle->resetItemStatus(0);
    }
}

void ColourationLayer::onItemResponsed(DragSprite* bottle) {
    removeDragHint();
    // Struck off before the lock, so that lockBottles() does not send the poured bottle home.
    std::erase(bottles, bottle);
    lockBottles();

    // The bottle's tag picks the layout, so bottle 2 plays makecake_pigment_colour2.csb. It starts
    // exactly where the mould is, even if that is still sliding.
    pour = Animation::add(mouldLayout(bottle->getTag()), this, mould.node->getPosition(), kTopZOrder);
    pour.timeline->playThen("in", [this] { onColourationAnimationComplete(); });
    runAction(act::after(kFirstDropSeconds, [] { kitchen::play("dropping"); }));
    useUp(bottle);

    // A slide still under way would end in onMouldArrived() and unlock the bottles in the middle
    // of the pour.
    mould.node->stopAction(mouldSlide);
    mould.node->setPositionX(-SCREEN_SIZE.width / 2);
    if (bottles.empty()) play("out");
}

void ColourationLayer::onColourationAnimationComplete() {
    if (bottles.empty()) return completeStep();

    pour.node->runAction(act::then(act::moveTo(kSlideSeconds, {SCREEN_SIZE.width * 1.5f, workPlace().y}), [this] {
        pour.remove();
        createMould();
    }));
}
