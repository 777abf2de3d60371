/*
 * Repeats one cycle for each mould: it slides in, the pot is dragged up to it and pours, and it
 * slides out again unless it was the last. While scheduled, update turns the pot's distance into
 * its tilt and starts the pour at full tilt. The pour runs on actions and timeline callbacks with
 * update unscheduled, so that the tilt stays as it is. pourStarted then remains set until the next
 * mould has arrived.
 */
#include "Classes/CakeMaking/Steps/ShapeCakeLayer.h"

#include <algorithm>
#include <cmath>

#include "Classes/CakeMaking/Kitchen.h"
#include "Classes/CakeMaking/Props/CakeMaterial.h"
#include "Classes/GameData/CakeDataManager.h"
#include "Classes/KivraFramework/Screen.h"
#include "Engine/action/Actions.h"
#include "Engine/core/Log.h"
#include "Engine/render/ClippingNode.h"
#include "Engine/storage/FileUtils.h"

using namespace engine;
using kivraFramework::SCREEN_SIZE;

namespace {

constexpr int kMouldZOrder = 99;
constexpr int kPotZOrder = 100;
constexpr float kPotScale = 0.76f;
constexpr Vec2 kPourInPot{70, -110};
constexpr Vec2 kMouldFromMiddle{-200, -150};
constexpr Vec2 kFrontFromBack{0, -31};
constexpr Vec2 kPotFromMould{115, 185};

// At full tilt.
constexpr float kPotAngle = -43;
constexpr float kBatterAngle = 20;
constexpr float kBatterLift = 48;

constexpr float kSlideSeconds = 0.5f;
constexpr float kApproachSeconds = 0.3f;
constexpr float kDriftSeconds = 1;
constexpr float kReturnSeconds = 0.75f;

// A cake may have its own layout: id 3 uses makecake_fall_3.csb if that exists, and otherwise the
// shared one.
std::string pourLayout(int cakeId) {
    const std::string own = "makecake_fall_" + std::to_string(cakeId) + ".csb";
    return FileUtils::getInstance()->isFileExist(own) ? own : "makecake_fall.csb";
}

}  // namespace

bool ShapeCakeLayer::init(int cake) {
    if (!StepLayerBase::init(cake)) return false;
    cakeInfo = CakeDataManager::getInstance()->getCakelInfo(cakeId);
    createPot();
    createMould();
    return true;
}

void ShapeCakeLayer::createPot() {
    pot = CakeMaterial::create(kitchen::art("pot/pot_2.png"), kitchen::art("pot/pot_s.png"));
    pot->setOriginalScale(kPotScale);
    pot->setPosition(kitchen::fromMiddle({300, -100}));
    addChild(pot, kPotZOrder, "pot");

    pour = Animation::add(pourLayout(cakeId), pot, kPourInPot, kTopZOrder);
    // Cancels the scale that the pour inherits from the pot: 0.76 times 1 / 0.76 is 1.
    pour.node->setScale(1 / kPotScale);
    pour.timeline->play("default");

    Node* inside = pour.node->findByName("pot_2");
    ClippingNode* batterClip = ClippingNode::create(Sprite::create(kitchen::art("pot/pot_mask.png")));
    batterClip->setPosition(inside->getContentSize().middle());
    inside->addChild(batterClip);

    batterSprite = Sprite::createWithTexture(kitchen::cakePicture("stir/", cakeId, "_panada.png"));
    // The batter turns about the middle of its left edge. Moving it left by half its width still
    // centres it: 300 wide, it spans -150 to 150.
    batterSprite->setAnchorPoint({0, 0.5f});
    batterSprite->setPosition(-batterSprite->getContentSize().width / 2, 0);
    batterClip->addChild(batterSprite);
}

void ShapeCakeLayer::createMould() {
    // The same two sprites serve for every mould, so later rounds just put them back at the start.
    if (!mouldBack) {
        const std::string stem = "mould/mould" + std::to_string(static_cast<int>(cakeInfo->get_mouldType()));
        mouldBack = kitchen::addSprite(this, stem + "_1.png", {}, kMouldZOrder);
        mouldBack->setName("mould");
        mouldFront = kitchen::addSprite(this, stem + "_2.png", {}, kTopZOrder);
    }
    mouldBack->setPosition(kitchen::fromMiddle(kMouldFromMiddle) - Vec2(SCREEN_SIZE.width / 2, 0));
    mouldFront->setPosition(mouldBack->getPosition() + kFrontFromBack);
    slideMould(SCREEN_SIZE.width / 2, [this] { onMouldArrived(); });
}

void ShapeCakeLayer::slideMould(float distance, std::function<void()> then) {
    mouldFront->runAction(act::moveBy(kSlideSeconds, {distance, 0}));
    mouldBack->runAction(act::then(act::moveBy(kSlideSeconds, {distance, 0}), [this, then = std::move(then)] {
        // The front may have a last step to go, which would carry over into its next slide.
        mouldFront->stopAllActions();
        mouldFront->setPosition(mouldBack->getPosition() + kFrontFromBack);
        then();
    }));
}

void ShapeCakeLayer::onMouldArrived() {
    pourStarted = false;
    // A quick finger may have brought the pot all the way already.
    tiltDistance = std::max(std::abs(distanceToMould()), 1.f);
    scheduleUpdate();
    pot->setTouchEnable(true);
    showDragHint(pot->getOriginalPosition(), mouldBack->getPosition() + Vec2(kPotFromMould.x, 100));
}

float ShapeCakeLayer::distanceToMould() const {
    // Measured to the resting place rather than to mouldBack, so it holds while a mould is still
    // sliding.
    return pot->getPositionX() - pot->getContentSize().width / 2 - kitchen::fromMiddle(kMouldFromMiddle).x;
}

void ShapeCakeLayer::update(float) {
    // The tilt goes from 0 at tiltDistance or farther to 1 at the mould or past it. With a
    // tiltDistance of 400 and 100 left it is 0.75: the pot turns by -32.25, the batter by 15, and
    // the batter rises by 36.
    const float tilt = 1 - std::clamp(distanceToMould(), 0.f, tiltDistance) / tiltDistance;
    pot->setRotation(kPotAngle * tilt);
    batterSprite->setRotation(kBatterAngle * tilt);
    batterSprite->setPositionY(kBatterLift * tilt);
    logDebug("-------------------({:f},{:f})", batterSprite->getPositionX(), batterSprite->getPositionY());

    if (tilt < 1 || pourStarted) return;
    pourStarted = true;
    doDumpAnimation();
}

void ShapeCakeLayer::doDumpAnimation() {
    removeDragHint();
    unscheduleUpdate();
    pot->setTouchEnable(false);
    // It may just have been let go, and be on its way home.
    pot->stopAllActions();
    pot->setShadowVisiable(false);

    pot->runAction(act::then(act::moveTo(kApproachSeconds, mouldBack->getPosition() + kPotFromMould), [this] {
        pour.timeline->setFrameEventCallFunc([this](const FrameEvent& event) { dumpAnimationFrameCallback(event); });
        pour.timeline->playThen("in", [this] { onDumpAnimationComplete(); });
        // The pot has to lie above mouldBack and below mouldFront while it pours, whatever order
        // the drag left it in.
        pot->setLocalZOrder(kPotZOrder);
        pot->runAction(act::moveBy(kDriftSeconds, cakeInfo->get_dumpMoveOffset()));
    }));
}

void ShapeCakeLayer::dumpAnimationFrameCallback(const FrameEvent& event) {
    // Dropped at the first event, so the sound plays at most once per pour.
    pour.timeline->clearFrameEventCallFunc();
    if (event.name.find("sound_water") != std::string::npos) kitchen::play("water");
}

void ShapeCakeLayer::onDumpAnimationComplete() {
    Sprite* filling = Sprite::createWithTexture(kitchen::cakePicture("mould/fall/", cakeId, "/14.png"));
    filling->setPosition(mouldBack->getContentSize().middle() + cakeInfo->get_dumpMoveOffset());
    // As a child of mouldBack, the filling slides out with the mould.
    mouldBack->addChild(filling);

    // Update runs again so that the pot straightens up on its way home. It is still at full tilt
    // here, and pourStarted keeps that from starting another pour.
    scheduleUpdate();
    pot->resetItemStatus(kReturnSeconds);
    pot->runAction(act::after(kReturnSeconds, [this] { pot->setShadowVisiable(true); }));

    // With a shapeCount of 2, the first pour gives 1 and brings another mould, and the second
    // gives 2 and completes the step.
    if (++filledMoulds >= cakeInfo->get_shapeCount()) return completeStep();
    slideMould(-SCREEN_SIZE.width / 2, [this, filling] {
        filling->removeFromParent();
        createMould();
    });
}
