/*
 * Runs actions on a stage frame by frame and checks their timing, their end state and what happens
 * when they are stopped from within; easings are checked at their two ends.
 */
#include "Engine/action/Actions.h"

#include <gtest/gtest.h>

#include "Tests/Support/Stage.h"

using namespace engine;

TEST(Actions, ASequenceCarriesTimeOverAndEachPieceStartsFromTheLast) {
    Stage stage;
    Node* node = stage.add(Node::create());
    int laps = 0;
    node->runAction(act::repeat(
        act::sequence({act::moveBy(0.125f, {10, 0}),
                       act::together({act::eased(act::moveBy(0.125f, {0, 10}), ease::backOut), act::fadeOut(0.05f)}),
                       act::call([&] { ++laps; })}),
        4));
    // A lap takes 0.25 seconds, which is 15 frames, so the fourth ends exactly on frame 60. Each
    // move lasts 7.5 frames: dropping the half frame left over would make the laps late.
    stage.frames(59);
    EXPECT_EQ(laps, 3);
    stage.frames();
    EXPECT_EQ(laps, 4);
    EXPECT_EQ(node->getPosition(), Vec2(40, 40));
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST(Actions, NothingRunsAfterAStopAndEndlessInstantsDoNotHang) {
    Stage stage;
    Node* node = stage.add(Node::create());
    int calls = 0;
    node->runAction(act::forever(act::call([&] { ++calls; })));
    // The stop comes from inside the sequence that is running, so the hide right behind it must
    // not happen. It falls after about three frames, and an endless instant that runs once a frame
    // stays within four calls.
    node->runAction(act::together({act::sequence({act::after(0.05f, [&] { node->stopAllActions(); }), act::hide()})}));
    stage.seconds(1);
    EXPECT_LE(calls, 4);
    EXPECT_TRUE(node->isVisible());
}

TEST(Actions, EveryEasingRunsFromNoughtToOne) {
    for (const char* name : {"linear", "step", "sineIn", "sineOut", "sineInOut", "quadIn", "quadOut", "backIn",
                             "backOut", "bounceOut", "elasticOut", "exponentialOut"}) {
        EXPECT_NEAR(ease::named(name)(0), 0, 1e-5) << name;
        EXPECT_NEAR(ease::named(name)(1), 1, 1e-5) << name;
    }
}
