/*
 * Leads from the poured cream to the stirring, where the "stir" clip itself measures the progress.
 * awaitStirring starts the clip paused, touchMoved lets it run and touchEnded halts it, so
 * separate strokes add up until it ends and onStirActionComplete takes over.
 */
#include "Classes/CakeMaking/Steps/StirLayer.h"

#include "Classes/CakeMaking/Kitchen.h"
#include "Classes/CakeMaking/Props/CakeMaterial.h"

using namespace engine;

namespace {

constexpr const char* NAME_EGG_CREAM = "NAME_EGG_CREAM";
constexpr Vec2 kCreamBesideBowl{400, 0};
constexpr Vec2 kCreamAboveBowl{240, 250};
constexpr float kCreamReach = 200;
constexpr int kBatterZOrder = 50;

}  // namespace

bool StirLayer::init(int cake) {
    if (!BowlStep::init(cake)) return false;
    pot->setFlourIncreasePercent(1);
    addChild(pot->createRim(), kRimZOrder);

    CakeMaterial* eggCream = kitchen::createProp("egg_white_fall/icon");
    eggCream->setName(NAME_EGG_CREAM);
    eggCream->setResponstDistance(kCreamReach);
    addItem(eggCream, pot->getPosition() + kCreamBesideBowl, kRimZOrder + 1);
    hintDragToBowl(eggCream);
    return true;
}

void StirLayer::onItemResponsed(DragSprite* eggCream) {
    removeDragHint();
    kitchen::handOver(eggCream, pot->getPosition() + kCreamAboveBowl, [this] { onEggCreamToolMoveToDestination(); });
}

void StirLayer::onEggCreamToolMoveToDestination() {
    pot->showEggCreamAnimation([this] { createStirNode(); });
}

void StirLayer::createStirNode() {
    stir = Animation::add("makecake_stir.csb", this, pot->getPosition(), kBatterZOrder);
    stir.node->find<Sprite>("panada_sub_icon")->setTexture(kitchen::cakePicture("stir/", cakeId, "_panada_sub.png"));
    stir.node->find<Sprite>("panada_icon")->setTexture(kitchen::cakePicture("stir/", cakeId, "_panada.png"));
    // The stir animation shows the contents from here on, so the pot's own are taken away.
    pot->clearAllMaterials();
    stir.timeline->playThen("in", [this] { awaitStirring(); });
}

void StirLayer::awaitStirring() {
    setTouchEventEnable(true);
    stir.timeline->playThen("stir", [this] { onStirActionComplete(); });
    // Starting the clip also sets its completion callback, so it is started and at once held until
    // a finger moves.
    stir.timeline->pause();
    showStirTip();
}

void StirLayer::showStirTip() {
    stirTip = Animation::add("makecake_stir_hint.csb", this, kitchen::fromMiddle({0, -30}), kTopZOrder);
    stirTip.timeline->play("standby", true);
}

bool StirLayer::touchBegan(Touch*) {
    stirSound.play(kitchen::sound("mix2"));
    return true;
}

void StirLayer::touchMoved(Touch*) {
    removeStirTip();
    // Merely touching does not start the clip, but once it runs it goes on until release, even
    // with the finger at rest.
    stir.timeline->resume();
}

void StirLayer::touchEnded(Touch*) {
    stir.timeline->pause();
    silence();
}

void StirLayer::onStirActionComplete() {
    // Touch goes off first, as a release during the closing clip would pause it and the step would
    // not complete.
    setTouchEventEnable(false);
    stir.timeline->playThen("out", [this] {
        // A finger still down at the end may bring no touchEnded, which would have stopped the
        // sound.
        if (stirSound.isPlaying()) silence();
        completeStep();
    });
}

void StirLayer::silence() {
    stirSound.stop();
    BVAudioUtil::getInstance()->stopAllEffect();
}
