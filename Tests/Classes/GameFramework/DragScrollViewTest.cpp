/*
 * Feeds touches to a DragScrollView and checks which item events its delegate hears, written as
 * words into one string. A sideways move drags an item, an upright one scrolls the list, and a
 * touch that barely moves is a click. The fixture is itself the delegate, and a flag makes it
 * refuse a drag from inside the callback.
 */
#include "Classes/GameFramework/UIInterface/DragScrollView.h"

#include <gtest/gtest.h>

#include "Tests/Support/Stage.h"

using namespace engine;

// A vertical list of 200 by 250 at the world's origin, with the items P, Q and R.
class DragList : public testing::Test, DragScrollViewDelegate {
protected:
    DragList() {
        view->setDragDelegate(this);
        for (const char* name : {"P", "Q", "R"}) view->addItem(item(name));
    }

    static Node* item(const char* name) {
        Node* node = Node::create();
        node->setName(name);
        node->setAnchorPoint(kAnchorMiddle);
        node->setContentSize({160, 80});
        return node;
    }

    void onItemDraged(Node* node, Touch*) override {
        heard += "drag" + node->getName() + " ";
        if (refusesDrags) view->exitDragStatus();
    }
    void onItemDragEnd(Node* node, Touch*) override { heard += "end" + node->getName(); }
    void onItemClik(Node* node) override { heard += "click" + node->getName(); }

    // Members are initialised in this order, and view is added to stage, so stage has to come
    // first.
    Stage stage;
    DragScrollView* view = stage.add(DragScrollView::create({200, 250}));
    std::string heard;
    bool refusesDrags = false;
};

TEST_F(DragList, PutsTheNewestItemFirst) {
    // Three items at a distance of 100 make 300. In a view of 400 they stay at the top, so P moves
    // up by 100.
    EXPECT_EQ(view->getInnerContainerSize(), Size(200, 300));
    EXPECT_EQ(view->findByName("R")->getPosition(), Vec2(100, 250));
    EXPECT_EQ(view->findByName("P")->getPosition(), Vec2(100, 50));
    view->setContentSize({200, 400});
    EXPECT_EQ(view->findByName("P")->getPosition(), Vec2(100, 150));

    view->setDirection(DragScrollView::Direction::Horizontal);
    view->addItem(item("O"), -3);
    EXPECT_EQ(view->getItem(1)->getPosition(), Vec2(640, 200));
    EXPECT_EQ(view->getInnerContainerSize().width, 740);
}

TEST_F(DragList, TellsClicksDragsAndScrollsApart) {
    const struct {
        Vec2 way;
        int moves;
        const char* expected;
        bool scrolls;
    } cases[] = {
        {{8, 0}, 1, "clickQ", false},
        {{10, 0}, 1, "endQ", false},
        {{300, 30}, 4, "dragQ dragQ dragQ endQ", false},
        {{6, 24}, 2, "endQ", true},
    };
    // The list starts at 250 - 300 = -50, which puts Q under the point (100, 100). The first move
    // of a drag is not reported, so four moves give three reports. Nothing here resets the view
    // between cases, so the one that scrolls comes last.
    for (const auto& c : cases) {
        stage.drag({100, 100}, Vec2(100, 100) + c.way, c.moves);
        EXPECT_EQ(std::exchange(heard, {}), c.expected);
        EXPECT_EQ(view->getInnerContainer()->getPositionY() != -50, c.scrolls) << c.expected;
    }
}

TEST_F(DragList, RefusesASecondFingerAndLetsGoOfOneThatLeaves) {
    stage.input().touchBegan(1, {100, 200});
    stage.tap({100, 100});
    // A y of 300 is above the view's 250, so the finger has left and its touch is settled at once;
    // lifting it later adds nothing.
    stage.input().touchMoved(1, {100, 300});
    EXPECT_EQ(heard, "clickR");
    stage.input().touchEnded(1, {100, 300});
    EXPECT_EQ(heard, "clickR");
}

TEST_F(DragList, ARefusedDragEndsWithoutAnotherWord) {
    refusesDrags = true;
    // The second of the five moves is reported and refused, after which neither the other moves
    // nor the lift are heard.
    stage.drag({100, 100}, {180, 100}, 5);
    stage.tap({100, 200});
    EXPECT_EQ(heard, "dragQ clickR");
}

TEST_F(DragList, AnItemClearedUnderTheFingerIsNotReported) {
    stage.input().touchBegan(0, {100, 100});
    view->clearItems();
    stage.input().touchEnded(0, {100, 100});
    EXPECT_EQ(heard, "");
}
