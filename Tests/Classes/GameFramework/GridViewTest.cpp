/*
 * Checks where a GridView puts its items, which touches click them and how the content scrolls.
 * The fixture's build lays out seven items through an Adapter and records clicks and scroll
 * states, and the tests then compare positions, offsets and those records. Frames have to run
 * after new data is set, before the items are looked at.
 */
#include "Classes/GameFramework/UIInterface/GridView.h"

#include <gtest/gtest.h>

#include "Tests/Support/Stage.h"

using namespace engine;
using Direction = GridView::Direction;

class Grid : public testing::Test {
protected:
    // A view of 300 by 200 at the world's origin, with seven items of 80 by 90.
    void build(Direction direction, int across) {
        view = stage.add(GridView::create({300, 200}));
        view->setPosition(150, 100);
        view->setMarginLeft(5);
        view->setMarginTop(5);
        view->setHSpace(10);
        view->setVSpace(10);
        view->setDirection(direction, across);
        view->setOnItemClick([this](GridView*, long index) { clicks.push_back(index); });
        // The letter is picked by the state's number, so this string has to follow the enum's
        // order. A state that repeats adds no second letter.
        view->setScrollCallback([this](GridView::ScrollState state, float) {
            if (const char letter = "BAasET"[int(state)]; !states.ends_with(letter)) states += letter;
        });
        adapter = construct<Adapter>(view);
        std::vector<Node*> items(7);
        for (Node*& item : items) (item = Node::create())->setContentSize({80, 90});
        adapter->setDatas(items);
        stage.frames();
    }

    // Indexes run from 1, and the index must belong to an item, as there is no node to ask
    // otherwise.
    Vec2 centreOf(long index) { return view->getItemNode(index)->getWorldPosition(); }

    Stage stage;
    GridView* view = nullptr;
    Adapter* adapter = nullptr;
    std::vector<long> clicks;
    std::string states;
};

TEST_F(Grid, FillsRowsOrColumns) {
    build(Direction::VERTICAL, 3);
    // Items lie 80 + 10 apart across and 90 + 10 down, so item 3 is at 5 + 40 + 2 * 90 = 225.
    // Three rows take 5 + 3 * 90 + 2 * 10 = 295, which is 95 more than the view's 200.
    EXPECT_EQ(centreOf(3), Vec2(225, 150));
    EXPECT_EQ(centreOf(7), Vec2(45, -50));
    EXPECT_EQ(view->getMaxOffset(), 95);

    build(Direction::HORIZONTAL, 2);
    EXPECT_EQ(centreOf(2), Vec2(45, 50));
    EXPECT_EQ(centreOf(7), Vec2(315, 150));
    // Four columns take 5 + 4 * 80 + 3 * 10 = 355 in a view 300 wide. Sideways, the offset runs
    // below zero.
    EXPECT_EQ(view->getMaxOffset(), -55);
    EXPECT_EQ(view->getItemNode(0), nullptr);
    EXPECT_EQ(view->getItemNode(8), nullptr);
}

TEST_F(Grid, OnlyAShortStillTouchOnAnItemClicks) {
    build(Direction::VERTICAL, 3);
    // A move of 10 still clicks and one of 10.1 does not. The tap at x = 290 falls right of the
    // last column, which ends at 265, and the press of 0.6 seconds is too long.
    stage.drag(centreOf(2), centreOf(2) + Vec2(10, 0), 1);
    stage.drag(centreOf(1), centreOf(1) + Vec2(10.1f, 0), 1);
    stage.tap({290, 150});

    stage.input().touchBegan(0, centreOf(3));
    stage.seconds(0.6f);
    EXPECT_EQ(view->getItemNode(3)->getOpacity(), 150);
    stage.input().touchEnded(0, centreOf(3));
    EXPECT_EQ(clicks, std::vector<long>{2});
    for (long index : {1, 2, 3}) EXPECT_EQ(view->getItemNode(index)->getOpacity(), 255);
}

TEST_F(Grid, AnItemReplacedUnderTheFingerIsNotClicked) {
    build(Direction::VERTICAL, 3);
    const Vec2 point = centreOf(1);
    stage.input().touchBegan(0, point);
    adapter->setDatas({Node::create()});
    stage.frames();
    stage.input().touchEnded(0, point);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(Grid, ASecondFingerReleasesTheFirstOnesItem) {
    build(Direction::VERTICAL, 3);
    stage.input().touchBegan(1, centreOf(1));
    stage.tap(centreOf(2));
    stage.input().touchEnded(1, centreOf(1));
    EXPECT_EQ(clicks, std::vector<long>{2});
    EXPECT_EQ(view->getItemNode(1)->getOpacity(), 255);
}

TEST_F(Grid, BouncesBackFromPastAnEnd) {
    build(Direction::VERTICAL, 3);
    // The finger travels 180 where the content has 95 to go, so the content overshoots and has to
    // come back.
    stage.drag({100, 10}, {100, 190});
    stage.seconds(1);
    EXPECT_EQ(states, "BsTAaE");
    EXPECT_NEAR(view->getContentOffset(), 95, 0.01);
}

TEST_F(Grid, AFingerThatCatchesAGlideMovesTheItemsNoFurtherThanItself) {
    build(Direction::HORIZONTAL, 1);
    stage.drag({250, 100}, {200, 100}, 5);
    // Down and the first move in one frame, as a quick finger may be.
    stage.input().touchBegan(0, {200, 100});
    stage.input().touchMoved(0, {190, 100});
    // Read once the finger has caught the glide, so the next 10 of its travel must be the whole
    // difference. A glide still running would add to it during the frames between.
    const float caught = view->getContentOffset();
    stage.frames();
    stage.input().touchMoved(0, {180, 100});
    stage.frames();
    EXPECT_FLOAT_EQ(view->getContentOffset(), caught - 10);
    stage.input().touchEnded(0, {180, 100});
}

TEST_F(Grid, ScrollsToEitherEndOnRequestAlsoInNoTime) {
    for (const Direction direction : {Direction::HORIZONTAL, Direction::VERTICAL}) {
        build(direction, 1);
        for (const float duration : {0.5f, 0.f}) {
            // The far end comes first, so that the way back to 0 has a distance to cover. That end
            // is below zero sideways and above zero downwards.
            view->scrollToRightAndBottom(duration, false);
            stage.seconds(duration + 0.1f);
            EXPECT_NEAR(view->getContentOffset(), view->getMaxOffset(), 0.01);
            view->scrollToLeftAndTop(duration, true);
            stage.seconds(duration + 0.1f);
            EXPECT_NEAR(view->getContentOffset(), 0, 0.01);
        }
    }
}
