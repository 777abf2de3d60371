/*
 * Sends touches through a Stage and reads one string that the listeners add to: a name when a
 * touch begins, its ID when it moves and a dot when it ends. The order of the characters is thus
 * the order of delivery.
 */
#include <gtest/gtest.h>

#include "Tests/Support/Stage.h"

using namespace engine;

namespace {

class Touches : public testing::Test {
protected:
    // Adds a node that claims every touch and writes down what it hears.
    TouchListener* listen(Node* parent, const std::string& name, int zOrder) {
        TouchListener* listener = TouchListener::create();
        // True after any append, which claims the touch; without that the moves and the end would
        // not be expected here.
        listener->onTouchBegan = [this, name](Touch*) { return !(heard += name).empty(); };
        listener->onTouchMoved = [this](Touch* touch) { heard += std::to_string(touch->getID()); };
        listener->onTouchEnded = [this](Touch*) { heard += "."; };
        Node* node = Node::create();
        node->addTouchListener(listener);
        parent->addChild(node, zOrder, name);
        return listener;
    }

    std::string heard;
    Stage stage;
};

}  // namespace

TEST_F(Touches, AreOfferedInReverseDrawingOrderUntilSwallowed) {
    listen(stage.scene(), "a", kTopZOrder);
    listen(stage.scene(), "b", 0);
    listen(stage.scene(), "c", kTopZOrder);
    listen(stage.scene()->findByName("a"), "d", -1);
    TouchListener* front = listen(stage.scene()->findByName("a"), "e", 0);
    stage.tap({});
    // Drawn from back to front the nodes are b, d, a, e, c: d has a negative order and so lies
    // behind its parent, and c was added after a.
    EXPECT_EQ(std::exchange(heard, ""), "ceadb.....");

    front->setSwallowTouches(true);
    stage.tap({});
    // The touch stops at e, so only the two that claimed it hear it end.
    EXPECT_EQ(heard, "ce..");
}

TEST_F(Touches, SurviveAMoveToAnotherParentButNotDisabling) {
    TouchListener* listener = listen(stage.scene(), "a", 0);
    stage.input().touchBegan(1, {});
    stage.input().touchBegan(2, {});

    Node* node = stage.scene()->findByName("a");
    node->removeFromParent();
    stage.add(Node::create())->addChild(node);
    stage.input().touchMoved(2, {5, 5});
    stage.input().touchMoved(1, {5, 5});
    stage.input().touchEnded(2, {5, 5});
    EXPECT_EQ(heard, "aa21.");

    // Disabling drops the claim on touch 1, and enabling again does not bring it back.
    listener->setEnabled(false);
    listener->setEnabled(true);
    stage.input().touchEnded(1, {});
    EXPECT_EQ(heard, "aa21.");
}
