// The grid's items and their places.
#include "Classes/GameFramework/UIInterface/GridView.h"

#include <algorithm>

#include "Engine/core/Log.h"
#include "Engine/render/Renderer.h"

using namespace engine;

GridView* GridView::create(Size viewSize) {
    return makeWith<GridView>([&](GridView& view) { return view.initWithSize(viewSize); });
}

bool GridView::initWithSize(Size size) {
    if (!Layer::init()) return false;
    viewSize = size;
    setContentSize(size);
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(kAnchorMiddle);

    container = Layer::create();
    container->setContentSize(size);
    // The container hangs by its top left corner from the top of the view, so when a layout makes
    // it taller it grows downwards and the first line stays put.
    container->setIgnoreAnchorPointForPosition(false);
    container->setAnchorPoint({0, 1});
    container->setPosition(0, size.height);
    addChild(container, 1);

    setTouchEnabled(true);
    scheduleUpdate();
    return true;
}

void GridView::setSpacing(float& field, float value) {
    field = value;
    // Only marks the layout as stale. visit() does the work, so many changes before the next draw
    // cost one pass.
    layoutDirty = true;
}

void GridView::setDirection(Direction value, int count) {
    direction = value;
    // doLayout() divides by this number, so a count of 0 or less becomes 1.
    itemsAcross = std::max(count, 1);
    pageSize = static_cast<int>(alongAxis(viewSize.toVec2()));
}

void GridView::addGridChild(Node* node) {
    items.emplace_back(node);
    container->addChild(node);
    layoutDirty = true;
}

void GridView::addGridChildren(const std::vector<Node*>& nodes) {
    for (Node* node : nodes) addGridChild(node);
}

void GridView::removeItem(Node* node) {
    const long index = indexOf(node);
    if (index == 0) return;
    // A press on the removed item is forgotten with it. The node leaves the container before the
    // erase, which may drop the last reference to it.
    if (touchedItem == node) touchedItem = nullptr;
    node->removeFromParent();
    items.erase(items.begin() + index - 1);
    layoutDirty = true;
}

Node* GridView::getItemNode(long index) const {
    return index >= 1 && index <= std::ssize(items) ? items[index - 1].get() : nullptr;
}

// 0 if it is no item.
long GridView::indexOf(const Node* item) const {
    const auto found = std::find(items.begin(), items.end(), item);
    return found == items.end() ? 0 : found - items.begin() + 1;
}

void GridView::refresh() {
    layoutDirty = true;
    // The qualified call runs the base version even if a subclass overrides refresh();
    // itemRefresh() is still dispatched to the subclass.
    if (adapter) adapter->Adapter::refresh();
}

Rect GridView::getViewRect() const { return transformRect(getNodeToWorldTransform(), {{}, viewSize}); }

void GridView::doLayout() {
    if (!std::exchange(layoutDirty, false)) return;

    // Rounds up so that a partly filled line counts: 7 items with 3 across give (7 + 2) / 3 = 3
    // lines.
    const std::size_t lines = (items.size() + itemsAcross - 1) / itemsAcross;
    std::vector<float> widths(isHorizontal() ? lines : itemsAcross);
    std::vector<float> heights(isHorizontal() ? itemsAcross : lines);
    for (std::size_t i = 0; i < items.size(); ++i) {
        float& width = widths[isHorizontal() ? i / itemsAcross : i % itemsAcross];
        float& height = heights[isHorizontal() ? i % itemsAcross : i / itemsAcross];
        width = std::max(width, items[i]->getContentSize().width);
        height = std::max(height, items[i]->getContentSize().height);
    }
    const auto total = [](const std::vector<float>& sides, float gap) {
        float sum = 0;
        for (const float side : sides) sum += side + gap;
        // Takes back the gap after the last side: 100 and 80 with a gap of 10 give 110 + 90 - 10 =
        // 190.
        return sides.empty() ? 0 : sum - gap;
    };
    // At least as large as the view, which keeps the lower bound from passing the upper one.
    const Size size(std::max(marginLeft + total(widths, hSpace), viewSize.width),
                    std::max(marginTop + marginBottom + total(heights, vSpace), viewSize.height));
    container->setContentSize(size);
    // The container's range along the axis. With 500 of content in a view of 300, x runs from -200
    // to 0, and y, its top edge, from 300 to 500.
    lowerBound = isHorizontal() ? viewSize.width - size.width : viewSize.height;
    upperBound = isHorizontal() ? 0 : size.height;

    // Within a line each item follows the one before it, whatever the other lines hold.
    Vec2 lineCorner(marginLeft, size.height - marginTop);
    for (std::size_t line = 0; line < lines; ++line) {
        Vec2 corner = lineCorner;
        for (std::size_t i = line * itemsAcross; i < std::min((line + 1) * itemsAcross, items.size()); ++i) {
            Node* item = items[i];
            const auto [width, height] = item->getContentSize();
            item->setIgnoreAnchorPointForPosition(false);
            item->setAnchorPoint(kAnchorMiddle);
            // The corner is the item's top left and y grows upwards, so the centre lies half a
            // width right and half a height down.
            item->setPosition(corner + Vec2(width, -height) / 2);
            if (isHorizontal()) logDebug("x = {:f},y = {:f}", item->getPositionX(), item->getPositionY());
            corner += isHorizontal() ? Vec2(0, -height - vSpace) : Vec2(width + hSpace, 0);
        }
        // Steps past the largest item of this line, so that the next one clears it.
        lineCorner += isHorizontal() ? Vec2(widths[line] + hSpace, 0) : Vec2(0, -heights[line] - vSpace);
    }
}

void GridView::visit(Renderer& renderer, const Mat4& parentToWorld) {
    if (!isVisible()) return;
    // Must precede the drawing, so that items added or resized since the last frame are drawn in
    // their new places.
    doLayout();
    // The clip uses the transform handed down in this pass. The pop below must match it, or nodes
    // drawn later would be clipped too.
    renderer.pushScissor(transformRect(parentToWorld * getNodeToParentTransform(), {{}, viewSize}));
    Layer::visit(renderer, parentToWorld);
    renderer.popScissor();
}
