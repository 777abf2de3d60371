// The last stage of the egg step: choosing a beater, buying it, and beating.
#include "Classes/CakeMaking/Kitchen.h"
#include "Classes/CakeMaking/Props/CakeMaterial.h"
#include "Classes/CakeMaking/Steps/EggDivideLayer.h"
#include "Classes/Rewards/ExchangePopup.h"
#include "Engine/action/Actions.h"
#include "Engine/storage/Settings.h"
#include "Engine/ui/Text.h"

using namespace engine;

namespace {

// The purchase is remembered under this key in the settings, so changing it would lock a beater
// that was already bought.
constexpr const char* KEY_UNLOCK_BEATER = "KEY_UNLOCK_BEATER";
constexpr const char* NAME_BEATER = "NAME_BEATER";
constexpr int kFreeBeater = 1;
constexpr int kPaidBeater = 2;
constexpr int kBeaterPrice = 50;
constexpr float kBeaterScale = 0.5f;
// A child with this tag is what marks a beater as locked.
constexpr int kLockTag = 90102;
constexpr int kBeatingZ = 100;

void addLock(Node* beater) {
    Node* lock = CSUtil::createNode("oven_lock.csb");
    lock->setPosition(beater->getContentSize().width / 2, 50);
    // Cancels the beater's own scale, which a child inherits: at 0.5 the lock gets 2.
    lock->setScale(1 / beater->getScale());
    lock->find<ui::Text>("price")->setString(std::to_string(kBeaterPrice));
    beater->addChild(lock, 0, kLockTag);
}

}  // namespace

void EggDivideLayer::loadEggBeater() {
    for (const int number : {kFreeBeater, kPaidBeater}) {
        CakeMaterial* beater = kitchen::createProp("stir/motor" + std::to_string(number) + "_icon");
        const float width = beater->getContentSize().width * kBeaterScale;
        beater->setName(NAME_BEATER);
        beater->setTag(number);
        // Beater 1 gets half a width and beater 2 two widths, which leaves a gap of half a width
        // between them.
        addTool(beater, width * 0.5f * (3 * number - 2), kBeaterScale);
        if (number == kPaidBeater && !Settings::getInstance()->getBool(KEY_UNLOCK_BEATER, false)) addLock(beater);
    }
    playThen("in",
             [this] { showDragHint(placeInRack(static_cast<DragSprite*>(findByName(NAME_BEATER))), workPlace()); });
}

// Touching the locked beater buys it. One that cannot be paid for is out of reach until the exchange has closed.
bool EggDivideLayer::beaterCanUse(DragSprite* beater) {
    if (!beater->getChildByTag(kLockTag)) return true;

    // False means that nothing was paid. The callback gives the beater its touch back, which the
    // next line takes away.
    if (!ExchangePopup::payOrOffer(kBeaterPrice, guarded(beater, [beater] { beater->setTouchEnable(true); }))) {
        beater->setTouchEnable(false);
        return false;
    }
    // Touch, click and response all ask beaterCanUse(). With the lock gone the later ones return
    // at the top, so the price is paid once. The setting keeps the lock from being added when the
    // step is next loaded.
    beater->removeChildByTag(kLockTag);
    Settings::getInstance()->setBool(KEY_UNLOCK_BEATER, true);
    return true;
}

void EggDivideLayer::onItemTouchBegin(DragSprite* beater, Vec2) {
    playSound("sounds/ui/future.mp3");
    if (beaterCanUse(beater)) pickUp(beater);
}

void EggDivideLayer::onItemClicked(DragSprite* beater) {
    if (!beaterCanUse(beater)) return;
    // The hop takes the place of the glide home, whose end would put the beater back in the rack in mid-air.
    beater->stopAllActions();
    beater->runAction(
        act::then(act::jumpTo(0.5f, placeInRack(beater), 20, 2), [beater] { beater->resetItemStatus(0); }));
}

void EggDivideLayer::onItemResponsed(DragSprite* beater) {
    // The response repeats while the beater stays within reach, so the flag keeps the beating from
    // starting twice.
    if (!beaterCanUse(beater) || beatingStarted) return;
    beatingStarted = true;
    removeDragHint();
    // If the rack is still coming in, the end of "in" would show the hint again after the beating
    // has begun.
    timeline->clearLastFrameCallFunc();
    play("out");
    startBeating(beater->getTag());
    useUp(beater);
}

void EggDivideLayer::startBeating(int beaterNumber) {
    const std::string layout = "makecake_stir_eggbeater" + std::to_string(beaterNumber) + ".csb";
    ActionTimeline* beating = Animation::add(layout, this, workPlace() + Vec2(0, 35), kBeatingZ).timeline;
    // The layout says when the noise ends: at "sound_end" all effects stop, which may be before
    // the last frame of "stir".
    beating->setFrameEventCallFunc([beating](const FrameEvent& event) {
        if (event.name != "sound_end") return;
        BVAudioUtil::getInstance()->stopAllEffect();
        beating->clearFrameEventCallFunc();
    });
    beatingSound.play(kitchen::sound("mix"));
    // Stops the loop here too, so the mixing sound does not run on into the success sound that
    // completeStep() plays.
    beating->playThen("stir", [this] {
        beatingSound.stop();
        completeStep();
    });
    // It has the same order as the beating animation but is added later, so it is drawn over it.
    kitchen::addSprite(this, "egg/pot_1.png", workPlace(), kBeatingZ);
}
