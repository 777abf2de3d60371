/*
 * Lays out a line of items and sorts each touch into a click, a scroll or a drag. One finger is
 * followed at a time, from maskTouchBegin to maskTouchEnd. Its first 10 points of movement decide
 * nothing; the move that exceeds them fixes the choice between scrolling and dragging for the rest
 * of the touch. Scrolling goes to the ScrollView's own logic, dragging to the delegate.
 */
#include "Classes/GameFramework/UIInterface/DragScrollView.h"

#include <algorithm>
#include <cmath>

#include "Engine/scene/Director.h"

using namespace engine;

namespace {

constexpr float kGap = 20;
constexpr float kClickDistance = 10;

}  // namespace

bool DragScrollView::init(Size size) {
    setContentSize(size);
    auto* listener = TouchListener::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* touch) { return maskTouchBegin(touch); };
    listener->onTouchMoved = [this](Touch* touch) { maskTouchMove(touch); };
    // A cancelled touch must also release the finger, or the view would refuse all later ones.
    listener->onTouchEnded = listener->onTouchCancelled = [this](Touch* touch) { maskTouchEnd(touch); };
    addTouchListener(listener);
    return true;
}

void DragScrollView::addItem(Node* node, int index) {
    // An index out of range goes to the nearer end: with 3 items, 9 appends and -1 puts the item
    // first.
    items.emplace(items.begin() + std::clamp<long>(index, 0, std::ssize(items)), node);
    layoutItems();
}

void DragScrollView::removeItem(Node* node) {
    if (const auto found = std::find(items.begin(), items.end(), node); found != items.end()) items.erase(found);
    layoutItems();
}

Node* DragScrollView::getItem(int index) const {
    return index >= 1 && index <= std::ssize(items) ? items[index - 1].get() : nullptr;
}

void DragScrollView::clearItems() {
    // A finger may still be on one of them, and the delegate must not hear of an item that is gone.
    touchedItem = nullptr;
    items.clear();
    removeAllChildren();
}

void DragScrollView::onSizeChanged() {
    ScrollView::onSizeChanged();
    layoutItems();
}

void DragScrollView::layoutItems() {
    const Size view = getContentSize();
    float x = kGap;
    for (std::size_t placed = 0; placed < items.size(); ++placed) {
        // Walks from the back of the list, so the newest item is placed first.
        Node* item = items[items.size() - 1 - placed];
        const auto [width, height] = item->getContentSize();
        if (getDirection() == Direction::Vertical) {
            // The column is computed from each item's own height, so it is evenly spaced only if
            // the heights are equal. Three items of 100 need 3 * 120 = 360, and in a container of
            // that height their centres lie at 300, 180 and 60.
            setInnerContainerSize({view.width, items.size() * (height + kGap)});
            item->setPosition(view.width / 2, getInnerContainerSize().height - (height + kGap) * (placed + 0.5f));
        } else if (getDirection() == Direction::Horizontal) {
            item->setPosition(x + width / 2, view.height / 2);
            // Two items of 100 have their centres at 70 and 190, and the container ends at 260,
            // with a gap after the last.
            x += width + kGap;
            setInnerContainerSize({x, view.height});
        }
        if (!item->getParent()) addChild(item, 0);
    }
}

Node* DragScrollView::findTouchNode(const Touch* touch) const {
    for (Node* item : items)
        if (item->containsWorldPoint(touch->getLocation())) return item;
    return nullptr;
}

// Exactly 45 degrees is never a drag.
bool DragScrollView::canDragItem(Vec2 delta) const {
    if (getDirection() == Direction::Vertical) return std::abs(delta.x) > std::abs(delta.y);
    return getDirection() == Direction::Horizontal && (delta.x == 0 || std::abs(delta.y) > std::abs(delta.x));
}

void DragScrollView::exitDragStatus() {
    draggingItem = false;
    // Cleared before the touches are ended, so that maskTouchEnd() finds no item to report.
    touchedItem = nullptr;
    Director::getInstance()->getEventDispatcher()->endAllTouches();
}

bool DragScrollView::maskTouchBegin(Touch* touch) {
    if (touching || !isVisibleInTree() || !containsWorldPoint(touch->getLocation())) return false;
    movedDistance = 0;
    draggingItem = false;
    touchedItem = findTouchNode(touch);
    touching = touch->getID();
    handlePressLogic(touch);
    return true;
}

void DragScrollView::maskTouchMove(Touch* touch) {
    if (touching != touch->getID()) return;
    // Leaving the view ends a scroll or an undecided touch, but an item being dragged may go
    // outside.
    if (!draggingItem && !containsWorldPoint(touch->getLocation())) return maskTouchEnd(touch);

    if (!touchedItem) {
        handleMoveLogic(touch);
        // A touch that began between items adopts the first one that comes under the finger, and
        // its distance is counted from then on.
        touchedItem = findTouchNode(touch);
    } else if (movedDistance <= kClickDistance) {
        movedDistance += touch->getDelta().length();
        if (movedDistance <= kClickDistance) return;
        // Only the latest delta is judged, not the whole path: after moves of 4, 4 and 4 points,
        // the third decides. The delegate first hears of a drag at the move after this one.
        draggingItem = canDragItem(touch->getDelta());
        if (!draggingItem) handleMoveLogic(touch);
    } else if (!draggingItem) {
        handleMoveLogic(touch);
    } else if (dragDelegate) {
        // The extra reference keeps the item alive if the delegate clears the list or leaves the
        // drag during the call.
        dragDelegate->onItemDraged(RefPtr(touchedItem), touch);
    }
}

void DragScrollView::maskTouchEnd(Touch* touch) {
    if (touching != touch->getID()) return;
    handleReleaseLogic(touch);
    draggingItem = false;
    touching.reset();

    // The touch is fully reset before the delegate is called, so the delegate may change the list
    // or end touches from its callback.
    const RefPtr<Node> item = std::exchange(touchedItem, nullptr);
    if (!dragDelegate || !item) return;
    movedDistance >= kClickDistance ? dragDelegate->onItemDragEnd(item, touch) : dragDelegate->onItemClik(item);
}
