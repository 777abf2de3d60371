/*
 * Draws one oven and keeps its door, its lock and its moulds. The door methods only set doorOpen,
 * and update brings the sprites into line with it on each frame, as it does the lock with the
 * oven's data. Moulds come in through addMould, which also notes the places taken for BakeLayer to
 * read back. The baking methods pass each order on to all moulds and keep the running sound in
 * step.
 */
#include "Classes/CakeMaking/Baking/OvenView.h"

#include "Classes/CakeMaking/Baking/MouldView.h"
#include "Classes/CakeMaking/Kitchen.h"
#include "Classes/GameData/CakeDataManager.h"
#include "Classes/GameData/OvenDataManager.h"
#include "Classes/KivraFramework/Util/CSUtil.h"
#include "Classes/Rewards/ExchangePopup.h"
#include "Engine/action/Actions.h"
#include "Engine/ui/Text.h"

using namespace engine;

namespace {

// From back to front: moulds at 1, shelf at 10, moulds at 11, then glow, door and lock. A table
// order of 10 would give 101 and put a mould in front of the door.
constexpr int kShelfZ = 10;
constexpr int kGlowZ = 99;
constexpr int kDoorZ = 100;
constexpr int kLockZ = 101;

constexpr int kMouldsOnTheFloor = 2;
constexpr float kMouldScale = 0.8f;
constexpr float kSettleSeconds = 0.2f;
constexpr int kLowGlow = 178;

// The table's 0 is behind the shelf, and its 1 in front.
int placeZOrder(int tableZOrder) { return tableZOrder * kShelfZ + 1; }

}  // namespace

bool OvenView::init(int oven, int cakeId) {
    if (!initWithFile(kitchen::art("mould/select/" + std::to_string(oven) + ".png"))) return false;
    ovenId = oven;
    cakeInfo = CakeDataManager::getInstance()->getCakelInfo(cakeId);
    ovenInfo = OvenDataManager::getInstance()->getOvenInfo(ovenId);

    // Two shapes fit without a shelf; from the third on the oven gets one.
    if (cakeInfo->get_shapeCount() > kMouldsOnTheFloor)
        kitchen::addSprite(this, "mould/select/interlayer.png", {308, 283}, kShelfZ);
    openDoorSprite = addDoor("open", {309, 100});
    closedDoorSprite = addDoor("close", {309, 420});
    heatGlow = kitchen::addSprite(this, "mould/hot.png", {307, 253}, kGlowZ);
    heatGlow->setOpacity(0);

    if (!ovenInfo->isUnlock()) {
        lockNode = CSUtil::createNode("oven_lock.csb");
        lockNode->setPosition(getContentSize().width / 2, 50);
        lockNode->find<ui::Text>("price")->setString(std::to_string(ovenInfo->get_costCoin()));
        addChild(lockNode, kLockZ);
    }
    // Sets the visibility at once, so that the open and the closed door aren't both seen before
    // the first update.
    update(0);
    scheduleUpdate();
    return true;
}

Sprite* OvenView::addDoor(const std::string& state, Vec2 topEdge) {
    const std::string picture = "mould/select/" + std::to_string(ovenId) + "_" + state + ".png";
    Sprite* door = kitchen::addSprite(this, picture, topEdge, kDoorZ);
    // The y given is the door's top edge, whatever the height of its picture.
    door->setAnchorPoint({0.5f, 1});
    return door;
}

void OvenView::update(float) {
    closedDoorSprite->setVisible(!doorOpen);
    openDoorSprite->setVisible(doorOpen);
    // Asked anew on each frame, so the lock vanishes by itself once the oven is unlocked.
    if (lockNode) lockNode->setVisible(!ovenInfo->isUnlock());
}

void OvenView::setScale(float scale) {
    Sprite::setScale(scale);
    // Cancels the oven's scale for the lock: at 0.5 the lock gets 2, and 0.5 * 2 is 1. A locked
    // oven must therefore not be scaled to 0.
    if (lockNode) lockNode->setScale(1 / scale);
}

bool OvenView::ovenCanUse() {
    if (ovenInfo->isUnlock()) return true;
    // The oven is unlocked only after the payment has gone through. Otherwise it stays locked and
    // can't be chosen.
    if (!ExchangePopup::payOrOffer(ovenInfo->get_costCoin())) return false;
    ovenInfo->unlock();
    return true;
}

void OvenView::openDoor() {
    doorOpen = true;
    heatGlow->setOpacity(0);
}

void OvenView::closeDoor() {
    playButtonSound();
    doorOpen = false;
    heatGlow->setOpacity(kLowGlow);
    // The glow swells from 178 to 255 and back, two seconds a round, for as long as the action
    // runs.
    heatGlow->runAction(act::forever(act::sequence({act::fadeTo(1, 255), act::fadeTo(1, kLowGlow)})));
}

void OvenView::showMouldPositionTips() {
    const std::vector<Vec2> positions = cakeInfo->get_positionsInOven();
    const std::vector<int> zOrders = cakeInfo->get_zorders();
    for (std::size_t i = 0; i < positions.size(); ++i) {
        // The hint gets the z order of a mould in that place, so it lies on the same side of the
        // shelf.
        const Animation tip = Animation::add("mould_hint.csb", this, positions[i], placeZOrder(zOrders[i]));
        tip.timeline->play("standby", true);
    }
}

void OvenView::addMould(MouldView* mould, Vec2 position, int zOrder) {
    // Records the target, not the dropped position, and does so before the mould has settled.
    // BakeLayer looks for exactly this value when it works out the free places.
    usedMouldPositions.push_back(position);
    // Must be done while the mould still has its old parent. The same world point is then kept in
    // the oven's space, and the mould doesn't jump.
    mould->setPosition(convertToNodeSpace(mould->getWorldPosition()));
    addChild(mould, placeZOrder(zOrder));
    mould->runAction(act::together({act::moveTo(kSettleSeconds, position), act::scaleTo(kSettleSeconds, kMouldScale)}));
    moulds.push_back(mould);
}

void OvenView::beginBakeAction() {
    // The rising animation is started once; later calls continue where the pause left it. All
    // moulds must be in by the first call, as one added later would never get its start.
    if (bakeStarted) return resumeBakeAction();
    bakeStarted = true;
    for (MouldView* mould : moulds) mould->beginBakeAnimation();
    runningSound.play(kitchen::sound("running"));
}

void OvenView::pauseBakeAction() {
    for (MouldView* mould : moulds) mould->pauseBakeAnimation();
    runningSound.stop();
}

void OvenView::resumeBakeAction() {
    for (MouldView* mould : moulds) mould->resumeBakeAnimation();
    runningSound.play(kitchen::sound("running"));
}

void OvenView::doBakeFailedAction() {
    for (MouldView* mould : moulds) mould->enterBurntStatus();
    runningSound.stop();
}
