// The card that shows what the customer has asked for, and the hand that shows where an item goes.
#include <algorithm>

#include "Classes/Decoration/CakeView.h"
#include "Classes/Decoration/DecorateScene.h"
#include "Classes/GameData/CakeDataManager.h"
#include "Engine/action/Actions.h"
#include "Engine/layout/ActionTimeline.h"
#include "Engine/render/Sprite.h"

using namespace engine;

namespace {

// The anchor lies near the picture's top left corner, so it is this point, and not the middle of
// the hand, that lands on each position the hand is given.
constexpr Vec2 kFingertip{0.07f, 0.93f};
constexpr int kHandSweeps = 2;

const TaskResult* currentOrder() { return CakeDataManager::getInstance()->getCurrentUserRequirement(); }

}  // namespace

// Of several in the step's category, the last.
DecorateInfo* DecorateScene::getCurrentTaskDecorationInfo() const {
    const DecorateDataManager* items = DecorateDataManager::getInstance();
    const int category = items->getTypeId(currentStep().get_type());
    // Category 0 counts as none, so such a step asks for nothing, just as when there is no order.
    if (!currentOrder() || category == 0) return nullptr;

    DecorateInfo* wanted = nullptr;
    for (const int id : currentOrder()->decorations)
        if (id / DecorateInfo::kIdsPerCategory == category) wanted = items->getDecorateInfo(id);
    return wanted;
}

// Brings the card into line with the step: one already out leaves and returns with the new icon, a
// missing one is built, and one with nothing to show is removed. An order for another cake changes
// nothing.
void DecorateScene::showTaskTip() {
    if (currentOrder() && currentOrder()->cakeId != cakeId) return;

    const DecorateInfo* wanted = getCurrentTaskDecorationInfo();
    if (wanted && taskTipNode) {
        taskTipTimeline->setLastFrameCallFunc([this, wanted] { bringInTaskTip(wanted->get_decorateIcon()); });
        taskTipTimeline->playToEndOf("out");
    } else if (wanted) {
        createTaskTip();
        if (taskTipNode) bringInTaskTip(wanted->get_decorateIcon());
    } else {
        removeTaskTip();
    }
}

void DecorateScene::removeTaskTip() {
    if (!taskTipNode) return;
    // Both pointers are cleared together, and only when the card has gone out, because the other
    // methods test the node alone before they use the timeline.
    taskTipTimeline->playThen("out", [this] {
        taskTipTimeline = nullptr;
        std::exchange(taskTipNode, nullptr)->removeFromParent();
    });
}

// Needs an order, for the customer's name; showTaskTip() comes here only with a wanted item, which
// implies one.
void DecorateScene::createTaskTip() {
    taskTipNode = CSUtil::createNode("deco_cake_task.csb");
    if (!taskTipNode) return;
    taskTipTimeline = CSUtil::createActionTimeLine(taskTipNode);
    addToUILayer(taskTipNode);
    taskTipNode->find<Sprite>("task_head1_1")
        ->setTexture("ui_public/makecake/decorate/task_head/task_" + currentOrder()->npcName + ".png");
    taskTipNode->findByName("x")->setVisible(false);
    taskTipNode->findByName("verify")->setVisible(false);
}

void DecorateScene::bringInTaskTip(const std::string& icon) {
    taskTipNode->find<Sprite>("icon")->setTexture(icon);
    taskTipTimeline->playThen("in", [this] { taskTipNodeInAnimationComplete(); });
}

void DecorateScene::taskTipNodeInAnimationComplete() {
    if (refreshTaskTick()) taskTipTimeline->play("task_hint");
}

// The id is ignored and the whole cake is looked through again, so the tick also goes when the
// wanted item is no longer there.
void DecorateScene::onDecorationChanged(long) {
    if (taskTipNode && refreshTaskTick()) taskTipTimeline->playToEndOf("task_hint");
}

bool DecorateScene::refreshTaskTick() {
    const DecorateInfo* wanted = getCurrentTaskDecorationInfo();
    if (!wanted) return false;
    // Several copies of the item count the same as one.
    const bool isOnCake = std::ranges::count(cakeView->getCakeDecorations(), wanted->get_id()) > 0;
    taskTipNode->findByName("verify")->setVisible(isOnCake);
    return isOnCake;
}

void DecorateScene::showDecorationTip(const Node* node) {
    if (!decorationTipHand) {
        decorationTipHand = Sprite::create("ui_public/public/guide/hand.png");
        if (!decorationTipHand) return;
        decorationTipHand->setAnchorPoint(kFingertip);
        addChild(decorationTipHand, kTopZOrder);
    }

    const std::vector<std::string> bones = cakeView->getCurrentControlBoneNames();
    const Vec2 start = node->convertToWorldSpace(node->getContentSize().middle());
    // Only the first bone is pointed at, even if the step controls several.
    const Vec2 target = cakeView->getBoneWorldPosition(bones.empty() ? "mask" : bones.front());
    // One sweep takes 0.7 s, rests 0.1 s and jumps back, so two last about 1.6 s.
    auto* sweep = act::sequence({act::moveTo(0.7f, target), act::delay(0.1f), act::moveTo(0, start)});
    decorationTipHand->setPosition(start);
    // A second tap reuses the hand. Were the old sweep left running, its end would remove the hand
    // in the middle of the new one.
    decorationTipHand->stopAllActions();
    decorationTipHand->runAction(act::then(act::repeat(sweep, kHandSweeps), [this] { removeDecorationTip(); }));
}

void DecorateScene::removeDecorationTip() { removeChild(std::exchange(decorationTipHand, nullptr)); }
