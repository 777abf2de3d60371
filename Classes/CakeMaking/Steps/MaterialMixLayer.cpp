/*
 * Runs the mixing as a chain in which each stage starts the next from its completion callback:
 * yolk, sugar stage, poured ingredients, candy shaker, pause, finish. Dragged items come in
 * through onItemResponsed, and the pot plays what goes in and keeps the result. Several poured
 * ingredients can be in play at once, so pendingMaterialCount decides when that stage is over.
 * Cakes without poured ingredients or candies skip those stages.
 */
#include "Classes/CakeMaking/Steps/MaterialMixLayer.h"

#include <algorithm>

#include "Classes/CakeMaking/Kitchen.h"
#include "Classes/CakeMaking/Props/CandyNode.h"
#include "Classes/GameData/CakeDataManager.h"
#include "Classes/KivraFramework/Screen.h"
#include "Engine/action/Actions.h"

using namespace engine;
using kivraFramework::onScreen;
using kivraFramework::SCREEN_SIZE;

namespace {

constexpr const char* NAME_YOLK = "NAME_YOLK";
constexpr Vec2 kYolkPlace{800, 190};
constexpr Vec2 kYolkAboveBowl{80, 300};
constexpr Vec2 kShakerAboveBowl{0, 220};
constexpr int kSugarZOrder = 7;
constexpr int kCandiesNeeded = 100;

const MaterialInfo& infoOf(int materialId) { return *CakeDataManager::getInstance()->getMaterialInfo(materialId); }
std::vector<int> materialsOf(int cakeId) {
    return CakeDataManager::getInstance()->getCakelInfo(cakeId)->get_materials();
}
// Each id in this range needs a branch in playMaterialPotAnimation. Without one, done would never
// be called, and pendingMaterialCount would not get down to zero.
bool isPoured(int materialId) { return materialId >= material::kMilk && materialId <= material::kStrawberry; }

}  // namespace

bool MaterialMixLayer::init(int cake) {
    if (!BowlStep::init(cake)) return false;
    addChild(pot->createRim(), kRimZOrder);
    loadEgg();
    return true;
}

void MaterialMixLayer::loadEgg() {
    CakeMaterial* yolk = kitchen::createProp("egg_yolk/pot_yolk");
    yolk->setName(NAME_YOLK);
    yolk->setShouldMoveToResponsePosition(false);
    addItem(yolk, onScreen(kYolkPlace));
    hintDragToBowl(yolk);
}

void MaterialMixLayer::onItemResponsed(DragSprite* item) {
    removeDragHint();
    if (item->getName() == NAME_YOLK)
        return kitchen::handOver(item, pot->getPosition() + kYolkAboveBowl, [this] { onYolkToolMoveToDestination(); });

    const int id = item->getDragItemId();
    // Taken off the list before the handover, so that a later hint points at an ingredient still
    // standing there.
    std::erase(waitingMaterials, item);
    kitchen::handOver(item, kitchen::fromMiddle(infoOf(id).get_animationOffsetToScreenCenter()),
                      [this, id] { playMaterialPotAnimation(id); });
}

void MaterialMixLayer::onYolkToolMoveToDestination() {
    pot->showYolkAnimation([this] { loadSugar(); });
}

void MaterialMixLayer::loadSugar() {
    sugar.start({.step = this,
                 .bowl = pot->getPosition(),
                 .keepSugar = [this](Node* pour) { keepSugar(pour); },
                 .done = [this] { loadOtherMaterials(); }});
}

void MaterialMixLayer::keepSugar(Node* pour) {
    const Sprite* heap = pour->find<Sprite>("Sprite_2");
    // The pot gets a sprite of its own with the heap's picture, so it does not depend on the pour
    // node. The position goes through world coordinates because the heap hangs under another node
    // than the pot.
    pot->addMaterial(Sprite::createWithTexture(heap->getTexture()),
                     pot->convertToNodeSpace(heap->getWorldBoundingBox().middle()), kSugarZOrder);
}

void MaterialMixLayer::loadOtherMaterials() {
    for (const int id : materialsOf(cakeId)) {
        if (!isPoured(id)) continue;
        // Counted before it slides in, so the stage cannot end while another ingredient is on its
        // way. waitingMaterials, by contrast, lists just those that have arrived.
        ++pendingMaterialCount;
        CakeMaterial* item = CakeMaterial::create(id);
        item->setResponsePoint(pot->getPosition());
        const float halfWidth = item->getContentSize().width / 2;
        // It enters from the side nearer to its place, starting half its width beyond the edge: an
        // item 200 wide starts at x -100, or 100 past the right edge.
        const bool fromLeft = infoOf(id).get_mixPosition().x < SCREEN_SIZE.width / 2;
        bringIn(item, id, fromLeft ? -halfWidth : SCREEN_SIZE.width + halfWidth, [this, item] {
            waitingMaterials.push_back(item);
            hintNextMaterial();
        });
    }
    if (pendingMaterialCount == 0) loadColorizedCandy();
}

void MaterialMixLayer::bringIn(CakeMaterial* item, int materialId, float x, std::function<void()> then) {
    const Vec2 place = onScreen(infoOf(materialId).get_mixPosition());
    item->setPosition(x, place.y);
    item->setDragItemId(materialId);
    item->setDelegate(this);
    item->setTouchEnable(false);
    item->setOriginalScale(1);
    addChild(item);
    kitchen::slideIn(item, place, [item, place, then = std::move(then)] {
        item->setOriginalPosition(place);
        item->setTouchEnable(true);
        then();
    });
}

void MaterialMixLayer::hintNextMaterial() {
    // The list can be empty while another ingredient is still sliding in; its arrival then calls
    // this again.
    if (!waitingMaterials.empty()) hintDragToBowl(waitingMaterials.front());
}

void MaterialMixLayer::playMaterialPotAnimation(int materialId) {
    const auto done = [this] { onOtherMaterialDumped(); };
    if (materialId == material::kMilk) pot->showMilkAnimation(done);
    if (materialId == material::kOil) pot->showOilAnimation(done);
    if (materialId == material::kChocolate) pot->showChocolateAnimation(done);
    if (materialId == material::kStrawberry) pot->showStrawberryAnimation(done);
}

void MaterialMixLayer::onOtherMaterialDumped() {
    if (--pendingMaterialCount == 0) return loadColorizedCandy();
    hintNextMaterial();
}

void MaterialMixLayer::loadColorizedCandy() {
    if (!std::ranges::count(materialsOf(cakeId), material::kCandy)) return finishAfterPause();

    candyShaker = CandyNode::create("");
    candyShaker->setCandyLocatedArea(pot->getBoundingBox());
    CandyNode::setCandyDelegate(this);
    bringIn(candyShaker, material::kCandy, SCREEN_SIZE.width + candyShaker->getContentSize().width,
            [this] { showDragHint(candyShaker->getPosition(), pot->getPosition() + kShakerAboveBowl); });
}

void MaterialMixLayer::onItemTouchMove(DragSprite* item, Vec2 location) {
    if (item != candyShaker) return;
    // Only the horizontal position counts, at whatever height the finger is. For a bowl from x 400
    // to 900, 401 shakes, while 400 and 900 do not.
    const Rect bowl = pot->getBoundingBox();
    if (location.x <= bowl.minX() || location.x >= bowl.maxX()) return candyShaker->exitShakeMode();

    removeDragHint();
    candyShaker->enterShakeMode();
}

void MaterialMixLayer::onItemTouchEnd(DragSprite* item, Vec2) {
    if (item != candyShaker) return;
    if (candyShaker->isInShakeMode()) {
        // Leaving shake mode stops the glide home that has just begun.
        candyShaker->exitShakeMode();
        candyShaker->resetItemStatus(0);
    }
    showDragHint(candyShaker->getOriginalPosition(), pot->getPosition() + kShakerAboveBowl);
}

void MaterialMixLayer::onCandyArriveDestination(Node* candy) {
    // Passed as an offset from the pot's middle: in a pot 600 by 400, a candy at (350, 260)
    // becomes (50, 60).
    pot->addCandy(candy, pot->convertToNodeSpace(candy->getPosition()) - pot->getContentSize().middle());
    // Tested for equality so that the ending starts just once: candy 100 starts it, while a late
    // candy 101 is still added to the pot but returns here.
    if (++landedCandyCount != kCandiesNeeded) return;

    removeDragHint();
    candyShaker->setTouchEnable(false);
    candyShaker->runAction(act::then(act::moveBy(0.3f, {SCREEN_SIZE.width, 0}), [this] {
        removeChild(candyShaker);
        // Cleared so that the touch handlers' comparison no longer matches the removed node.
        candyShaker = nullptr;
        finishAfterPause();
    }));
}

void MaterialMixLayer::finishAfterPause() {
    scheduleOnce([this] { finishMixStep(); }, 0.5f, "DelayEndMix");
}

void MaterialMixLayer::finishMixStep() {
    // Without a completion callback nothing is stored either. Storing comes before completeStep,
    // which ends this step.
    if (!getStepCompleteCallback()) return;
    pot->storeMaterialsInPot();
    completeStep();
}
