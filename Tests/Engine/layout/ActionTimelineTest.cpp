/*
 * Plays the animations of small layouts frame by frame and checks poses, events and callbacks. The
 * fixture's callbacks write each event with its frame, and each end, into one string, so a single
 * comparison shows both what was reported and in which order.
 */
#include "Tests/Engine/layout/LayoutFiles.h"

using namespace engine;

class Timeline : public LayoutFiles {
protected:
    Timeline() {
        // The animations lie one after the other on a common count of frames: "in" takes 0 to 10
        // and "standby" begins at 11, which is why its event at 0 is heard as lap11.
        show(R"(
node jug at=100,50 scale=2
node lid
anim in
  jug move 0:-100,0 10:0,0 ease=linear
  lid visible 0:no 8:yes
  event splash at=5
anim standby
  jug scale 0:1 10:2 20:1 ease=linear
  event lap at=0
anim out
  jug opacity 0:255 10:0
)");
        timeline->setFrameEventCallFunc(
            [this](const FrameEvent& event) { heard += event.name + std::to_string(event.frame) + " "; });
        timeline->setLastFrameCallFunc([this] { heard += "end "; });
    }

    std::string heard;
};

TEST_F(Timeline, PlaysRelativeToTheWrittenPoseAndReportsEventsAndItsEndOnce) {
    timeline->play("in");
    EXPECT_EQ(node("jug").getPosition(), Vec2(0, 50));
    EXPECT_FALSE(node("lid").isVisible());
    stage.frames(9);
    // The jug began 100 to the left of its written place and has come nine tenths of the way.
    EXPECT_NEAR(node("jug").getPositionX(), 90, 0.01);
    EXPECT_TRUE(node("lid").isVisible());
    EXPECT_EQ(heard, "splash5 ");

    stage.frames(1);
    EXPECT_FALSE(timeline->isPlaying());
    // Resuming a finished animation must not report its end again.
    timeline->resume();
    stage.frames(30);
    EXPECT_EQ(heard, "splash5 end ");
}

TEST_F(Timeline, LoopsPausesAndResumes) {
    timeline->play("standby", true);
    stage.frames(25);
    timeline->pause();
    stage.frames(100);
    // Frame 25 is five frames into the second lap, where the key is 1.5. Times the written scale
    // of 2 that gives 3, and the 100 paused frames add nothing.
    EXPECT_FLOAT_EQ(node("jug").getScale(), 3);
    timeline->resume();
    stage.frames(15);
    EXPECT_EQ(heard, "lap11 end lap11 end ");
}

TEST_F(Timeline, ALongFrameSkipsNoEvent) {
    timeline->play("in");
    // Five seconds in one step pass the event and the end together.
    timeline->step(5);
    EXPECT_EQ(heard, "splash5 end ");
}

TEST_F(Timeline, AnInterruptedAnimationJumpsToItsEndInSilence) {
    timeline->play("in");
    stage.frames(2);
    timeline->play("out");
    // The jug stands where "in" would have ended, though only two of its frames were played. The
    // splash that was skipped is not reported.
    EXPECT_EQ(node("jug").getPosition(), Vec2(100, 50));
    EXPECT_TRUE(node("lid").isVisible());
    EXPECT_EQ(heard, "");
}

TEST_F(Timeline, PlaysFromTheCurrentFrameAcrossAnimations) {
    timeline->play("in");
    stage.frames(5);
    // Goes on from frame 5 through "standby" to the end of "out", so the lap is passed on the way
    // and there is one end only.
    timeline->playToEndOf("out");
    stage.frames(60);
    EXPECT_EQ(heard, "splash5 lap11 end ");
    EXPECT_EQ(node("jug").getOpacity(), 0);
}

TEST_F(Timeline, KeepsWhatTheGameChangesMeanwhile) {
    timeline->play("in");
    stage.frames(8);
    // The lid's last key, at frame 8, is already applied, so nothing shows it again. The jug's
    // move changes only x, so the new y stays.
    node("lid").setVisible(false);
    node("jug").setPositionY(300);
    stage.frames(2);
    EXPECT_FALSE(node("lid").isVisible());
    EXPECT_EQ(node("jug").getPosition(), Vec2(100, 300));
}

TEST_F(Timeline, CallbacksMayChainAndRemoveTheLayout) {
    const WeakRef<Node> watched = root;
    timeline->playThen("in", [this] {
        // The lap event removes the layout while its own timeline is calling back. The node must
        // be freed, and the waiting callback must not run.
        timeline->setFrameEventCallFunc([this](const FrameEvent&) { root->removeFromParent(); });
        timeline->playThen("standby", [this] { heard += "too late"; });
    });
    stage.frames(60);
    EXPECT_EQ(heard, "splash5 ");
    EXPECT_EQ(watched.get(), nullptr);
}

TEST_F(Timeline, AnUnknownAnimationEndsAtOnceSoThatNothingHangs) {
    timeline->play("bye");
    stage.frames(1);
    EXPECT_EQ(heard, "end ");
    EXPECT_EQ(log.count("\"bye\""), 1);
}

TEST_F(Timeline, MotionsStretchAndStaggerOnTopOfIdleMotion) {
    show(R"(
motion rise by=10
  move 0:0,0 10:0,$by:linear
node a
  idle move 0:0,0 40:40,0:linear
node b
anim in
  a,b rise by=100 length=20 at=5 stagger=5
)");
    timeline->play("in");
    stage.frames(15);
    // Stretched to 20 frames, a's rise starts at 5 and b's at 10. At frame 15 they are at 10/20
    // and 5/20 of 100, and idling has moved a by 15 in x.
    EXPECT_LT(node("a").getPosition().distance({15, 50}), 0.01);
    EXPECT_LT(node("b").getPosition().distance({0, 25}), 0.01);
    stage.frames(30);
    // Frame 45 is five frames into the second round of the 40-frame idle motion, while the rise
    // holds its end.
    EXPECT_LT(node("a").getPosition().distance({5, 100}), 0.01);
}
