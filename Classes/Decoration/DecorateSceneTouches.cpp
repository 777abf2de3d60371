// The finger's work: items pulled out of the panel, and the step's tool.
#include <algorithm>

#include "Classes/CakeMaking/Props/CandyNode.h"
#include "Classes/Decoration/CakeView.h"
#include "Classes/Decoration/DecorateItemView.h"
#include "Classes/Decoration/DecorateScene.h"
#include "Engine/action/Actions.h"

using namespace engine;

namespace {

constexpr int kItemInHandZOrder = 101;
// A part jumps to its place as soon as it comes this near the middle of the cake.
constexpr float kChooseReach = 200;

// In the world, the point that lies at those shares of the node's width and height.
Vec2 pointOf(const Node* node, Vec2 share) {
    const Size size = node->getContentSize();
    return node->convertToWorldSpace({size.width * share.x, size.height * share.y});
}

constexpr Vec2 kToolTip{0, 1};

}  // namespace

void DecorateScene::onItemClik(Node* item) {
    playSound("sounds/ui/future.mp3");
    auto* cell = static_cast<DecorateItemView*>(item);
    if (!cell->select(false)) return;
    cell->stopAllActions();
    cell->runAction(act::sequence({act::scaleTo(0.1f, 1.2f), act::scaleTo(0.2f, 0.8f), act::scaleTo(0.1f, 1)}));
    showDecorationTip(cell);
}

void DecorateScene::onItemDraged(Node* item, Touch* touch) {
    // A panel that is on its way out holds items that this step would take for its own.
    if (!panelShown || itemScrollView->getType() != currentStep().get_type()) return;
    if (!draggedItemNode && !takeItemInHand(static_cast<DecorateItemView*>(item)))
        return itemScrollView->exitDragStatus();

    cakeView->setCurrentSelectedDecorateID(item->getTag());
    draggedItemNode->setPosition(touch->getLocation());
    draggedItemNode->getTag() == kShakerTag ? moveShaker() : onDecorateItemDragMove(item->getTag());
}

void DecorateScene::onItemDragEnd(Node* item, Touch* touch) {
    if (!draggedItemNode) return;
    if (draggedItemNode->getTag() != kShakerTag) onDecorateItemDragEnd(item->getTag(), touch->getLocation());
    returnItemInHand();
}

// With none in stock it tries to buy one, which the player then has to reach for again.
bool DecorateScene::takeItemInHand(DecorateItemView* cell) {
    DecorateDataManager* stock = DecorateDataManager::getInstance();
    const int id = cell->getTag();
    const int count = stock->getCurrentDecorateItemCount(id);
    if (count < 1) {
        cell->select(false);
        return false;
    }

    const bool isShaker = itemScrollView->getType() == kCandyType;
    draggedItemNode = isShaker ? createCandyNode(id) : Sprite::create(stock->getDecorateItemIcon(id));
    if (!draggedItemNode) return false;
    addToUILayer(draggedItemNode, kItemInHandZOrder, isShaker ? kShakerTag : 0);
    draggedItemView = cell;
    stock->updateCurrentDecorateItemCount(id, -1);
    cell->setVisible(count > 1);
    if (!isShaker) onDecorateItemDragBegin(id);
    return true;
}

// What has been put on the cake is the cake's to charge for.
void DecorateScene::returnItemInHand() {
    if (!draggedItemNode) return;
    const RefPtr<DecorateItemView> cell = std::exchange(draggedItemView, nullptr);
    DecorateDataManager::getInstance()->updateCurrentDecorateItemCount(cell->getTag(), +1);
    cell->setVisible(true);
    cakeView->removeControlAreaTip();
    paintSound.stop();
    std::exchange(draggedItemNode, nullptr)->removeFromParent();
}

void DecorateScene::moveShaker() {
    auto* shaker = static_cast<CandyNode*>(draggedItemNode);
    const Rect area = cakeView->getCandyAreaInWorldSpace();
    const Vec2 base = pointOf(shaker, {0.5f, 0});
    const bool overCake = base.x > area.minX() && base.x < area.maxX() && base.y > area.minY();
    overCake ? shaker->enterShakeMode() : shaker->exitShakeMode();
    cakeView->showControlAreaTip(true);
}

void DecorateScene::onDecorateItemDragBegin(int itemId) {
    if (currentStep().get_actionType() != StepType::SMEAR) return;
    // Setting the layers up again would forget how much of the cake this paint has covered.
    if (std::exchange(paintItemId, itemId) == itemId) return;
    const std::vector<std::string> bones = cakeView->getCurrentControlBoneNames();
    std::vector<std::string> images;
    for (const std::string& bone : bones) images.push_back(itemImageOnBone(itemId, bone));
    cakeView->changeControlBone(bones, images);
}

void DecorateScene::onDecorateItemDragMove(int itemId) {
    dressDraggedItem(itemId);
    const StepType action = currentStep().get_actionType();
    if (action == StepType::SMEAR) {
        paintAt(pointOf(draggedItemNode, currentStep().get_toolAnchorPoint()));
    } else if (action != StepType::CHOOSE) {
        cakeView->showControlAreaTip(false);
    } else if (pointOf(draggedItemNode, kAnchorMiddle).distance(pointOf(cakeView, kAnchorMiddle)) < kChooseReach) {
        returnItemInHand();
        itemScrollView->exitDragStatus();
        for (const std::string& bone : cakeView->getCurrentControlBoneNames())
            cakeView->changeCakeDecoration(bone, itemImageOnBone(itemId, bone));
    }
}

// Once it has left the panel, a paint turns into its brush.
void DecorateScene::dressDraggedItem(int itemId) {
    const std::string tool = currentStep().get_toolSource();
    if (tool.empty() || draggedItemNode->getPositionX() >= pointOf(itemScrollView, {}).x) {
        draggedItemNode->setTexture(DecorateDataManager::getInstance()->getDecorateItemIcon(itemId));
    } else {
        draggedItemNode->setTexture(tool == "tool" ? itemImage("tool/" + std::to_string(itemId)) : tool);
    }
}

void DecorateScene::onDecorateItemDragEnd(int itemId, Vec2 location) {
    if (currentStep().get_actionType() == StepType::DRAG)
        cakeView->addDecoration(itemImage(std::to_string(itemId)), location);
}

void DecorateScene::paintAt(Vec2 point) {
    cakeView->drawAtPosition(point);
    if (!cakeView->getCakeMaskAreaInWorldSpace().contains(point)) {
        paintSound.stop();
    } else if (!paintSound.isPlaying()) {
        paintSound.play("sounds/RuziRozuviv/jump.mp3");
    }
}

void DecorateScene::onItemTouchBegin(DragSprite* tool, Vec2) {
    if (tool->getTag() == kScraperTag) cakeView->setCurrentSelectedDecorateID(CakeView::kScraperId);
}

void DecorateScene::onItemTouchMove(DragSprite* tool, Vec2) {
    tool->getTag() == kCutterTag ? cutWith(tool) : paintAt(pointOf(tool, kToolTip));
}

void DecorateScene::onItemTouchEnd(DragSprite*, Vec2) {
    removeClipParticle();
    paintSound.stop();
}

// Every move counts, but crumbs fly only while the blade, the knife's top left quarter, is in the cake.
void DecorateScene::cutWith(const Node* cutter) {
    const Size quarter = cutter->getContentSize() / 2;
    const Rect blade(pointOf(cutter, kToolTip) - Vec2(0, quarter.height), quarter);
    blade.intersects(cakeView->getCakeMaskAreaInWorldSpace()) ? createClipParticle() : removeClipParticle();
    cakeView->doClipAction([this] { stepBy(1); });
}

void DecorateScene::onCandyArriveDestination(Node* candy) {
    const Vec2 middle = pointOf(candy, kAnchorMiddle);
    candy->removeFromParent(false);
    cakeView->addCandy(candy, middle);
}

void DecorateScene::onDecorateDataChanged(int) {
    for (DecorateItemView* cell : itemViews) cell->updateView();
}
