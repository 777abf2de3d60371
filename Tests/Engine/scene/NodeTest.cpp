/*
 * Checks how nodes, scenes and timers behave as stage time passes. Most tests set something up,
 * let a Stage run frames or seconds, and compare a string or counter that the callbacks have
 * written. Diarist is the scene that writes such a string, so one comparison covers both which
 * events came and in what order.
 */
#include <gtest/gtest.h>

#include "Engine/action/Actions.h"
#include "Engine/render/TransitionFade.h"
#include "Tests/Support/Stage.h"

using namespace engine;

namespace {

// Writes its events into a string that it only refers to. The string must outlive the scene, so
// the tests declare it before the Stage, which is then destroyed first.
class Diarist : public Scene {
public:
    Diarist(std::string name, std::string& diary) : diary(diary) { setName(std::move(name)); }
    ~Diarist() override { note("gone"); }
    void onEnter() override {
        Scene::onEnter();
        note("enter");
    }
    void onEnterTransitionDidFinish() override {
        Scene::onEnterTransitionDidFinish();
        note("settle");
    }

private:
    void note(const char* event) { diary += getName() + ":" + event + " "; }
    std::string& diary;
};

}  // namespace

TEST(Node, TurnsClockwiseAroundItsAnchorAndALayerIgnoresItForPosition) {
    const RefPtr<Node> node = Node::create();
    node->setContentSize({100, 50});
    node->setAnchorPoint(kAnchorMiddle);
    node->setPosition(200, 200);
    node->setRotation(90);
    node->setScale(2);
    // The point is 50 to the right of the anchor, 100 after scaling, and a clockwise quarter turn
    // points it down: (200, 200 - 100).
    const Vec2 rightEdge = node->convertToWorldSpace({100, 25});
    EXPECT_LT(rightEdge.distance({200, 100}), 1e-3f);
    EXPECT_LT(node->convertToNodeSpace(rightEdge).distance({100, 25}), 1e-3f);

    // A scale of 0 has no inverse, so no point may count as inside, not even the node's own
    // position.
    node->setScale(0);
    EXPECT_FALSE(node->containsWorldPoint({200, 200}));

    const RefPtr<Layer> layer = Layer::create();
    layer->setPosition(10, 20);
    EXPECT_EQ(layer->convertToWorldSpace({}), Vec2(10, 20));
}

TEST(Node, ACallbackMayRemoveItsOwnNode) {
    using Arm = std::function<void(Node*, std::function<void()>)>;
    const Arm ways[] = {
        [](Node* node, auto remove) { node->runAction(act::forever(act::after(0.01f, remove))); },
        [](Node* node, auto remove) { node->schedule([remove](float) { remove(); }, 0, "key"); },
        [](Node* node, auto remove) {
            TouchListener* listener = TouchListener::create();
            listener->onTouchBegan = [remove, listener](Touch*) {
                // Clears the very function that is running, so the engine has to keep the closure,
                // with the captures used next, until it returns.
                listener->onTouchBegan = nullptr;
                remove();
                return true;
            };
            listener->onTouchEnded = [](Touch*) { ADD_FAILURE() << "a removed node heard a touch"; };
            node->addTouchListener(listener);
        },
    };
    for (const Arm& arm : ways) {
        Stage stage;
        const WeakRef<Node> node = stage.add(Node::create());
        std::string calls;
        // Holds a plain pointer, since a strong one would keep the node alive by itself. The
        // string is long enough to need memory of its own, so reading it after the removal tests
        // that the captures are still there.
        arm(node, [self = node.get(), &calls, captured = std::string(100, 'x')] {
            self->removeFromParent();
            self->setPosition(1, 1);
            calls += captured.back();
        });
        stage.frames();
        stage.tap({1, 1});
        // One x means that the callback ran once, although frames and a tap followed.
        EXPECT_EQ(calls, "x");
        EXPECT_FALSE(node);
    }
}

TEST(Director, DestroysTheOldSceneBeforeTheNewOneEnters) {
    std::string diary;
    Stage stage;
    Director::getInstance()->replaceScene(construct<Diarist>("a", diary));
    stage.frames();
    Director::getInstance()->replaceScene(construct<Diarist>("b", diary));
    stage.frames();
    EXPECT_EQ(diary, "a:enter a:settle a:gone b:enter b:settle ");
}

TEST(Director, AFadeSwapsHalfwayAndHearsNoTouchUntilItEnds) {
    std::string diary;
    Stage stage;
    auto* next = construct<Diarist>("next", diary);
    TouchListener* listener = TouchListener::create();
    // The string is not empty after the append, so this returns false and the touch is not
    // claimed.
    listener->onTouchBegan = [&](Touch*) { return (diary += "touch ").empty(); };
    next->addTouchListener(listener);

    replaceSceneWithFade(next, 1, kWhite);
    // The swap is due at 0.5 seconds. The tap at 0.6 reaches a scene that has entered but not
    // settled, and leaves no word; the one at 1.1 is heard.
    stage.seconds(0.4f);
    EXPECT_EQ(diary, "");
    stage.seconds(0.2f);
    stage.tap({});
    stage.seconds(0.5f);
    stage.tap({});
    EXPECT_EQ(diary, "next:enter next:settle touch ");
}

TEST(Scheduler, ARunningKeyKeepsItsCallbackAndTakesTheNewInterval) {
    Stage stage;
    Node* node = stage.add(Node::create());
    int first = 0, second = 0;
    node->schedule([&](float) { ++first; }, 1, "key");
    stage.seconds(1);
    node->schedule([&](float) { ++second; }, 0.5f, "key");
    stage.seconds(2);
    // One call in the first second, then four in two seconds at the new interval of 0.5.
    EXPECT_EQ(first, 5);
    EXPECT_EQ(second, 0);
}

TEST(Scheduler, AOneShotWaitsOffStageAndMayScheduleItselfAgain) {
    Stage stage;
    const RefPtr<Node> node = Node::create();
    int calls = 0;
    // The inner call uses the key of the timer that is just firing, so ending that timer must not
    // remove the new one.
    node->scheduleOnce([&] { node->scheduleOnce([&] { ++calls; }, 1, "key"); }, 1, "key");
    stage.seconds(5);
    stage.add(node.get());
    // The five seconds off stage do not count. The first timer fires after 1 second on stage and
    // the second after 2, so at 1.9 nothing is counted yet.
    stage.seconds(1.9f);
    EXPECT_EQ(calls, 0);
    stage.seconds(5);
    EXPECT_EQ(calls, 1);
}
