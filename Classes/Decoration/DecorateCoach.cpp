// The order's card, and the hand that shows where an item goes.
#include "Classes/Decoration/DecorateCoach.h"

#include <algorithm>

#include "Classes/Decoration/CakeView.h"
#include "Classes/GameData/CakeDataManager.h"
#include "Classes/KivraFramework/Util/CSUtil.h"
#include "Engine/action/Actions.h"
#include "Engine/layout/ActionTimeline.h"
#include "Engine/render/Sprite.h"

using namespace engine;

namespace {

// Serves as the hand's anchor, so that setPosition puts the fingertip on a point, and not the
// middle of the picture.
constexpr Vec2 kFingertip{0.07f, 0.93f};
constexpr int kHandSweeps = 2;

const TaskResult* currentOrder() { return CakeDataManager::getInstance()->getCurrentUserRequirement(); }

}  // namespace

bool DecorateCoach::init(const DecorateScene::Table& scene, Node& layer) {
    if (!Node::init()) return false;
    table = scene;
    controls = &layer;
    return true;
}

void DecorateCoach::clear() {
    removeDecorationTip();
    stopNextMoveHints();
    removeTaskTip();
}

void DecorateCoach::comeToFront() {
    // Here the name table means the parent node and hides the member. The coach is added again to
    // the parent it already has, at the same order, to come last among its equals.
    if (Node* table = getParent()) table->addChild(this, getLocalZOrder());
}

DecorateInfo* DecorateCoach::getCurrentTaskDecorationInfo() const {
    const DecorateDataManager* items = DecorateDataManager::getInstance();
    const int category = items->getTypeId(table.step().get_type());
    // Category 0 counts as none. Without this test each ordered id below kIdsPerCategory would
    // match it, since the division gives 0 for them.
    if (!currentOrder() || category == 0) return nullptr;

    DecorateInfo* wanted = nullptr;
    for (const int id : currentOrder()->decorations)
        if (id / DecorateInfo::kIdsPerCategory == category) wanted = items->getDecorateInfo(id);
    return wanted;
}

void DecorateCoach::showTaskTip() {
    // An order for another cake leaves the card as it is. Having no order passes this line, finds
    // nothing wanted and ends in removeTaskTip.
    if (currentOrder() && currentOrder()->cakeId != table.cakeId()) return;

    const DecorateInfo* wanted = getCurrentTaskDecorationInfo();
    if (wanted && taskTipNode) {
        // The icon may change only when the old card has gone out, so the swap waits for the last
        // frame of "out".
        taskTipTimeline->setLastFrameCallFunc([this, wanted] { bringInTaskTip(wanted->get_decorateIcon()); });
        taskTipTimeline->playToEndOf("out");
    } else if (wanted) {
        createTaskTip();
        if (taskTipNode) bringInTaskTip(wanted->get_decorateIcon());
    } else {
        removeTaskTip();
    }
}

void DecorateCoach::removeTaskTip() {
    if (!taskTipNode) return;
    // Both fields stay set until the card is out. A step that begins meanwhile therefore finds
    // this card and reuses it, and does not lay a second one over it.
    taskTipTimeline->playThen("out", [this] {
        taskTipTimeline = nullptr;
        std::exchange(taskTipNode, nullptr)->removeFromParent();
    });
}

// Needs an order, which the caller has made sure of by finding a wanted item. If the layout does
// not load, taskTipNode stays null and the step goes on without a card.
void DecorateCoach::createTaskTip() {
    taskTipNode = CSUtil::createNode("deco_cake_task.csb");
    if (!taskTipNode) return;
    taskTipTimeline = CSUtil::createActionTimeLine(taskTipNode);
    controls->addChild(taskTipNode, 0, 0);
    taskTipNode->find<Sprite>("task_head1_1")
        ->setTexture("ui_public/makecake/decorate/task_head/task_" + currentOrder()->npcName + ".png");
    taskTipNode->findByName("x")->setVisible(false);
    taskTipNode->findByName("verify")->setVisible(false);
}

void DecorateCoach::bringInTaskTip(const std::string& icon) {
    taskTipNode->find<Sprite>("icon")->setTexture(icon);
    taskTipTimeline->playThen("in", [this] { taskTipNodeInAnimationComplete(); });
}

void DecorateCoach::taskTipNodeInAnimationComplete() {
    if (refreshTaskTick()) taskTipTimeline->play("task_hint");
}

void DecorateCoach::onDecorationChanged() {
    // refreshTaskTick writes to the card, so the card has to be tested first.
    if (taskTipNode && refreshTaskTick()) taskTipTimeline->playToEndOf("task_hint");
}

bool DecorateCoach::refreshTaskTick() {
    const DecorateInfo* wanted = getCurrentTaskDecorationInfo();
    if (!wanted) return false;
    const bool isOnCake = std::ranges::count(table.cake()->getCakeDecorations(), wanted->get_id()) > 0;
    taskTipNode->findByName("verify")->setVisible(isOnCake);
    return isOnCake;
}

void DecorateCoach::showDecorationTip(const Node* cell) {
    if (!decorationTipHand) {
        decorationTipHand = Sprite::create("ui_public/public/guide/hand.png");
        if (!decorationTipHand) return;
        decorationTipHand->setAnchorPoint(kFingertip);
        addChild(decorationTipHand);
        comeToFront();
    }

    const CakeView* cake = table.cake();
    const std::vector<std::string> bones = cake->getCurrentControlBoneNames();
    const Vec2 start = cell->convertToWorldSpace(cell->getContentSize().middle());
    const Vec2 target = cake->getBoneWorldPosition(bones.empty() ? "mask" : bones.front());
    // One sweep takes 0.7 + 0.1 = 0.8 seconds, as the jump back takes none. Two take 1.6 seconds,
    // and then the hand is removed.
    auto* sweep = act::sequence({act::moveTo(0.7f, target), act::delay(0.1f), act::moveTo(0, start)});
    decorationTipHand->setPosition(start);
    // A new click starts the sweeps over. If the old action went on, its ending would remove the
    // hand in the middle of the new one.
    decorationTipHand->stopAllActions();
    decorationTipHand->runAction(act::then(act::repeat(sweep, kHandSweeps), [this] { removeDecorationTip(); }));
}

void DecorateCoach::removeDecorationTip() { removeChild(std::exchange(decorationTipHand, nullptr)); }
