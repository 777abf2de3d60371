/*
 * Takes the step from a bag of flour to a full bowl. Dragging the bag to the bowl brings in a
 * sifter and pours flour into it, and the sifter becomes draggable when the pour ends. Each finger
 * move with the spout over the bowl raises siftCount, which drives both the mound in the bowl and
 * the level in the sifter. When enough moves are counted the flour stops, and lifting the finger
 * sends the sifter away and completes the step.
 */
#include "Classes/CakeMaking/Steps/FlourSiftLayer.h"

#include <algorithm>

#include "Classes/CakeMaking/Kitchen.h"
#include "Classes/CakeMaking/Props/CakeMaterial.h"
#include "Classes/KivraFramework/Screen.h"
#include "Engine/action/Actions.h"
#include "Engine/render/ClippingNode.h"
#include "Engine/render/ParticleSystem.h"

using namespace engine;
using kivraFramework::SCREEN_SIZE;

namespace {

constexpr float kGlideSeconds = 0.6f;
constexpr Vec2 kSifterAboveBowl{60, 120};
constexpr Vec2 kSpout{120, 0};
constexpr int kFillFrame = 15;
// The bowl fills by finger moves, whatever their length, and counts as full one move short of the whole mound.
constexpr int kMovesToFullMound = 200;

TimedAction* slowingDown(TimedAction* action) { return act::eased(action, ease::out(3)); }

}  // namespace

bool FlourSiftLayer::init(int cake) {
    if (!BowlStep::init(cake)) return false;
    // The picture has the size of the bowl's contents, so centring it puts the mixture back where
    // it was. With nothing stored the bowl starts empty.
    if (Texture2D* mixed = Pot::getMaterialsInPotTexture())
        pot->addMaterial(Sprite::createWithTexture(mixed), pot->getContentSize().middle(), 0);

    CakeMaterial* bag = CakeMaterial::create(material::kFlour);
    bag->setOriginalScale(1);
    addItem(bag, kitchen::fromMiddle({-300, -100}));
    hintDragToBowl(bag);
    return true;
}

void FlourSiftLayer::onItemResponsed(DragSprite* bag) {
    removeDragHint();
    createSifter();
    const Vec2 home = pot->getPosition() + kSifterAboveBowl;
    // Home is where the sifter will land, not the screen corner it sets out from, so that a
    // released sifter glides back to the bowl.
    sifter->setOriginalPosition(home);
    sifter->runAction(slowingDown(act::moveTo(kGlideSeconds, home)));

    const auto pour = [this] {
        showFlourAnimation();
        showSiftTip();
    };
    // The bag and the sifter move for the same 0.6 seconds.
    kitchen::handOver(bag, kitchen::fromMiddle({-120, 280}), pour, kGlideSeconds);
}

void FlourSiftLayer::createSifter() {
    sifter = DragSprite::create(kitchen::art("sifter/4.png"));

    ClippingNode* sifterClip = ClippingNode::create(Sprite::create(kitchen::art("sifter/shade.png")));
    sifterClip->setPosition(125, 100);
    sifter->addChild(sifterClip);
    sifterFlour = kitchen::addSprite(sifterClip, "sifter/3_flour.png", {}, 0);
    // One full height down, the flour lies outside the clip until the pour lifts it to zero.
    sifterFlour->setPositionY(-sifterFlour->getContentSize().height);
    sifter->addChild(kitchen::createCornerSprite("sifter/2.png"), 5);
    sifter->addChild(kitchen::createCornerSprite("sifter/1.png"), 10);

    sifter->setPosition(SCREEN_SIZE.toVec2());
    // Not to be dragged before it holds flour: showFlourAnimation() turns touch on at the end of
    // the pour.
    sifter->setTouchEnable(false);
    sifter->setDelegate(this);
    addChild(sifter, 0, "sifter");
}

void FlourSiftLayer::showFlourAnimation() {
    ActionTimeline* pour = Animation::add("makecake_flour.csb", this, SCREEN_SIZE.middle(), kTopZOrder).timeline;
    pour->setFrameEventCallFunc([this](const FrameEvent& event) {
        if (event.frame == kFillFrame) sifterFlour->runAction(slowingDown(act::moveTo(0.5f, {})));
    });
    pour->playThen("in", [this] { sifter->setTouchEnable(true); });
    kitchen::play("BroomSweeping");
}

void FlourSiftLayer::showSiftTip() {
    siftTip = Animation::add("guide.csb", this, kitchen::fromMiddle({200, 30}), kTopZOrder);
    siftTip.timeline->playThen("waggle_in", [this] { siftTip.timeline->play("waggle_standby", true); });
}

void FlourSiftLayer::onItemTouchBegin(DragSprite* item, Vec2) {
    // The emitter list doubles as the sign that flour is falling, so a second touch adds no
    // further emitters.
    if (item == sifter && flourParticles.empty()) startFlourFall();
}

void FlourSiftLayer::onItemTouchMove(DragSprite* item, Vec2) {
    if (item != sifter) return;
    removeSiftTip();
    // Away from the bowl the dust stops and the move does not count, though flour goes on falling
    // from the sifter.
    if (!pot->getBoundingBox().contains(sifter->convertToWorldSpace(kSpout))) return pot->removeStiveAnimation();

    // Move 100 gives 0.5: the mound is at half size and the sifter's flour has sunk by a quarter
    // of its height. The cap matters because moves go on counting after the bowl is full, until
    // the finger lifts.
    const float amount = std::min(static_cast<float>(++siftCount) / kMovesToFullMound, 1.f);
    pot->setFlourIncreasePercent(amount);
    sifterFlour->setPositionY(-amount / 2 * sifterFlour->getContentSize().height);

    if (isSiftDone())
        stopFlourFall();
    else
        pot->showStiveAnimation();
}

void FlourSiftLayer::onItemTouchEnd(DragSprite* item, Vec2) {
    if (item != sifter) return;
    stopFlourFall();
    // An unfinished sift keeps its count, and the next drag carries on from there.
    if (!isSiftDone()) return;

    sifter->setTouchEnable(false);
    // The way out takes in the glide home that has just begun.
    sifter->stopAllActions();
    // Measured from home rather than from where the finger let go, so the sifter ends a whole
    // screen width to the left of home.
    const Vec2 away = sifter->getOriginalPosition() - Vec2(SCREEN_SIZE.width, 0);
    sifter->runAction(act::then(slowingDown(act::moveTo(kGlideSeconds, away)), [this] { completeStep(); }));
}

// True from move 199 on, when the mound stands at 0.995.
bool FlourSiftLayer::isSiftDone() const { return siftCount >= kMovesToFullMound - 1; }

void FlourSiftLayer::startFlourFall() {
    // The emitter at order 3 lies behind both sifter pieces, which have 5 and 10. The other shares
    // order 10 with the front piece and, being added later, is drawn over it.
    for (const auto& [height, zOrder] : {std::pair{20.f, 3}, {10.f, 10}}) {
        Node* emitter = ParticleSystem::create("particle/flour.plist");
        emitter->setPosition(125, height);
        sifter->addChild(emitter, zOrder);
        flourParticles.push_back(emitter);
    }
    filterSound.play(kitchen::sound("filter"));
}

void FlourSiftLayer::stopFlourFall() {
    // Reached both when the bowl is full and when the finger lifts, so the list may already be
    // empty.
    for (Node* emitter : flourParticles) emitter->removeFromParent();
    flourParticles.clear();
    filterSound.stop();
    pot->removeStiveAnimation();
}
