/*
 * Leads through the egg step as a chain in which the end of one animation opens the next stage. A
 * whole egg glides to its waiting place, a swipe knocks it, and a tap on the button in the egg
 * layout opens it. onEggCracked() then fetches the next egg or goes on to the sugar, whose end
 * brings the beaters. currentEgg and crackedEggCount carry the progress, and touch is switched on
 * just for the stage that needs it.
 */
#include "Classes/CakeMaking/Steps/EggDivideLayer.h"

#include "Classes/CakeMaking/Kitchen.h"
#include "Classes/CakeMaking/Props/CakeMaterial.h"
#include "Classes/KivraFramework/Screen.h"
#include "Classes/Rewards/CurrencyUI.h"
#include "Engine/action/Actions.h"

using namespace engine;

namespace {

constexpr Vec2 kEggPlaces[] = {{750, 190}, {807, 101}};
constexpr int kEggCount = std::size(kEggPlaces);
constexpr int kFirstEggTag = 10101;
constexpr float kShortestSwipe = 20;
constexpr int kBowlZ = 100;
constexpr int kBowlFrontZ = 200;

Vec2 waitingPlace() { return kitchen::fromMiddle({320, 45}); }

}  // namespace

bool EggDivideLayer::init(int cake) {
    if (!initWithRack(cake)) return false;
    kitchen::addSprite(this, "egg/pot_1.png", workPlace(), kBowlFrontZ);
    loadEggs();
    CurrencyUI::showInNode(this);
    return true;
}

void EggDivideLayer::onEnter() {
    StepLayerBase::onEnter();
    play("default");
}

void EggDivideLayer::onExit() {
    StepLayerBase::onExit();
    BVAudioUtil::getInstance()->stopAllEffect();
}

void EggDivideLayer::loadEggs() {
    egg = Animation::add("makecake_egg.csb", this, workPlace(), kBowlZ);
    egg.timeline->play("default");
    setClickForBtns(egg.node);

    for (int i = 0; i < kEggCount; ++i) {
        CakeMaterial* whole = CakeMaterial::create(kitchen::art("egg/egg_1.png"), kitchen::art("egg/egg_s.png"));
        whole->setPosition(kivraFramework::onScreen(kEggPlaces[i]));
        whole->setOriginalScale(1);
        // The whole eggs are not for dragging. The swipe is meant for the step's own listener,
        // which their listeners would otherwise compete with.
        whole->setTouchEnable(false);
        addChild(whole, 0, kFirstEggTag + i);
    }
    beginEggKnockProgress();
}

void EggDivideLayer::beginEggKnockProgress() {
    // The count of cracked eggs picks the next one: 0 gives tag 10101 and 1 gives 10102.
    currentEgg = static_cast<CakeMaterial*>(getChildByTag(kFirstEggTag + crackedEggCount));
    currentEgg->setShadowVisiable(false);
    // Touch comes on after the glide, so a swipe cannot catch the egg on its way.
    currentEgg->runAction(act::then(act::moveTo(0.5f, waitingPlace()), [this] {
        showDragTipAnimation();
        setTouchEventEnable(true);
    }));
}

// Any swipe will do that starts on the egg.
void EggDivideLayer::touchEnded(Touch* touch) {
    if (!currentEgg->containsWorldPoint(touch->getStartLocation())) return;
    // A movement of less than 20 leaves the egg whole and plays the tip again.
    if (touch->getLocation().distance(touch->getStartLocation()) < kShortestSwipe) return showDragTipAnimation();

    removeTipAnimation();
    showEggKnockAnimation();
    removeChild(currentEgg);
    // touchEnded() reads currentEgg unchecked, so the listener goes off along with it until the
    // next egg has arrived.
    currentEgg = nullptr;
    setTouchEventEnable(false);
}

void EggDivideLayer::showEggKnockAnimation() {
    egg.timeline->setFrameEventCallFunc([this](const FrameEvent& event) {
        if (event.name != "knock") return;
        kitchen::play("break");
        egg.timeline->clearFrameEventCallFunc();
    });
    egg.timeline->playThen("knock", [this] {
        egg.node->find<ui::Widget>("btn_egg")->setTouchEnabled(true);
        showClickTipAnimation();
    });
}

void EggDivideLayer::onButtonTapped(Node* button) {
    if (button->getName() != "btn_egg") return;
    // A second tap would start "knock_2" afresh while the egg is already opening.
    static_cast<ui::Widget*>(button)->setTouchEnabled(false);
    removeTipAnimation();
    egg.timeline->playThen("knock_2", [this] { onEggCracked(); });
    kitchen::play("peel");
}

void EggDivideLayer::onEggCracked() {
    // After the first egg the count is 1, below 2, so another glides in. After the second it is 2
    // and the sugar follows.
    if (++crackedEggCount < kEggCount) return beginEggKnockProgress();
    loadSugar();
    removeTipNode();
}

void EggDivideLayer::showDragTipAnimation() {
    if (!tip) tip = Animation::add("guide.csb", this, {}, kTopZOrder);
    tip.node->setPosition(waitingPlace());
    tip.timeline->play("drag", true);
}

void EggDivideLayer::showClickTipAnimation() {
    // The button's world point can be used as it is, because the step's own points are world
    // points.
    tip.node->setPosition(egg.node->findByName("btn_egg")->getWorldBoundingBox().middle());
    tip.timeline->playThen("click", [this] { tip.timeline->play("click_standby", true); });
}

void EggDivideLayer::removeTipAnimation() {
    // A tap during "click" would otherwise leave its callback in place, and that would bring the
    // standby hand back after the tip was put away.
    tip.timeline->clearLastFrameCallFunc();
    tip.timeline->play("default", true);
}

void EggDivideLayer::loadSugar() {
    sugar.start({.step = this, .bowl = workPlace(), .pourZOrder = kBowlZ, .done = [this] { loadEggBeater(); }});
}
