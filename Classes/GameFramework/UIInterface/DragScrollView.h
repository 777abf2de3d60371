#pragma once

#include "Engine/ui/ScrollView.h"

class DragScrollViewDelegate {
public:
    virtual ~DragScrollViewDelegate() = default;

    // At each move of the finger that is pulling the item out.
    virtual void onItemDraged(engine::Node* item, engine::Touch* touch) = 0;
    // A touch on the item has ended after moving 10 points or more, also if it only scrolled the list.
    virtual void onItemDragEnd(engine::Node* item, engine::Touch* touch) = 0;
    virtual void onItemClik(engine::Node* item) = 0;
};

// A list in one line, newest item first. A finger that moves along it scrolls; one that moves across it pulls an item
// out.
class DragScrollView : public engine::ui::ScrollView {
public:
    static DragScrollView* create(engine::Size size) { return engine::make<DragScrollView>(size); }
    bool init(engine::Size size);

    // The delegate must outlive the view.
    void setDragDelegate(DragScrollViewDelegate* delegate) { dragDelegate = delegate; }
    // A label for the owner's use.
    virtual const std::string& getType() const { return type; }
    virtual void setType(std::string value) { type = std::move(value); }

    void addItem(engine::Node* node) { addItem(node, static_cast<int>(items.size())); }
    // `index` counts from 0, oldest first.
    void addItem(engine::Node* node, int index);
    // The node stays a child of the view.
    void removeItem(engine::Node* node);
    // `index` counts from 1, oldest first. Null if there is no such item.
    engine::Node* getItem(int index) const;
    void clearItems();
    void layoutItems();

    // Ends every touch on the screen. The delegate hears no more of this view's.
    void exitDragStatus();
    engine::Node* findTouchNode(const engine::Touch* touch) const;
    bool canDragItem(engine::Vec2 delta) const;

protected:
    // The view has a listener of its own in place of the widget's.
    bool hitTest(engine::Vec2) const override { return false; }
    void onSizeChanged() override;
    void handleMoveLogic(engine::Touch* touch) override { dragBy(touch->getDelta()); }

private:
    using ScrollView::init;

    bool maskTouchBegin(engine::Touch* touch);
    void maskTouchMove(engine::Touch* touch);
    void maskTouchEnd(engine::Touch* touch);

    std::vector<engine::RefPtr<engine::Node>> items;
    DragScrollViewDelegate* dragDelegate = nullptr;
    std::string type;

    // The finger that the view follows.
    std::optional<int> touching;
    engine::RefPtr<engine::Node> touchedItem;
    bool draggingItem = false;
    float movedDistance = 0;
};
