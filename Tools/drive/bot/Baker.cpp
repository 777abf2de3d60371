/*
 * Plays the kitchen's making steps by looking at the screen afresh before each move. A table pairs
 * the class of each step's layer with a function that makes one move; playStep() repeats that
 * until the layer has gone, and bakeCake() goes from step to step until the kitchen has gone too.
 * No progress is remembered between moves, so a step can be taken up halfway.
 */
#include "Tools/drive/bot/Baker.h"

#include <algorithm>
#include <cmath>

#include "Engine/ui/CheckBox.h"
#include "Tools/drive/Driver.h"
#include "Tools/drive/Inspect.h"

using namespace engine;

namespace drive {
namespace {

constexpr int kFinger = 0;
constexpr const char* kHand = "hintHand";

// The hand rests on the thing to be dragged.
Vec2 whereHandRests(Driver& driver) { return driver.waitStill(kHand)->getWorldPosition(); }

// Takes hold at `grip` and circles round `centre` until `done`, or until the arm is tired.
void circleUntil(Driver& driver, Vec2 grip, Vec2 centre, const std::function<bool()>& done) {
    constexpr int kMostMoves = 600;
    driver.down(kFinger, grip);
    driver.glide(kFinger, centre);
    // The path is an ellipse 120 wide and 30 high. At 0.2 radians a move, one round takes about 31
    // moves, so the limit allows some 19 rounds. Reaching the limit is not reported: the finger
    // lifts, and the caller's next look at the screen decides what to do.
    for (int move = 0; move < kMostMoves && !done(); ++move)
        driver.move(kFinger, centre + Vec2(60 * std::sin(move * 0.2f), 15 * std::cos(move * 0.2f)));
    driver.up(kFinger);
}

// Each of the following makes the one move that the screen asks for, if it asks for any.

void chooseMaterial(Driver& driver) {
    const std::string prefix = "ShadowNamePrefix_";
    for (const Node* shadow : visibleNodes()) {
        if (!shadow->getName().starts_with(prefix)) continue;
        // What follows the prefix is the file name of the picture: a shadow named
        // "ShadowNamePrefix_x" is matched with "material/x.png". One drag is made for each call,
        // and the shadows that remain are left to later calls.
        const Node* material = findImage("material/" + shadow->getName().substr(prefix.size()) + ".png");
        return driver.drag(middleOf(material), middleOf(shadow));
    }
}

void divideEggs(Driver& driver) {
    if (find(kHand)) return followHand(driver, "bowl");
    if (!find("hint")) return;
    // The place is read once, so the drag does not depend on the hint still being there after the
    // tap.
    const Vec2 egg = middleOf(find("hint"));
    driver.tap(egg);
    driver.drag(egg, egg - Vec2(200, 100));
}

void mixMaterial(Driver& driver) {
    if (!find(kHand)) return;
    // CandyNode tells the two halves of the step apart: without it the thing under the hand goes
    // to the pot, and with it that thing is circled above the pot until the node has gone.
    if (!find("CandyNode")) return followHand(driver, "Pot");
    circleUntil(driver, whereHandRests(driver), middleOf(find("Pot")) + Vec2(0, 220),
                [] { return !find("CandyNode"); });
}

void siftFlour(Driver& driver) {
    if (find(kHand)) return followHand(driver, "Pot");
    if (!find("sifter") || find("bag")) return;
    const Vec2 sieve = middleOf(find("sifter"));
    circleUntil(driver, sieve, sieve, [] { return !find("sifter/ParticleSystem"); });
}

void stirBatter(Driver& driver) {
    if (find(kHand)) return followHand(driver, "Pot");
    if (!find("spoon")) return;
    const Vec2 bowl = middleOf(find("Pot"));
    circleUntil(driver, bowl, bowl, [] { return !find("spoon"); });
}

void colourMould(Driver& driver) {
    if (find(kHand)) followHand(driver, "tin");
}

// A slanting stroke serves for the cut down and for the cut across.
void sliceStrawberry(Driver& driver) {
    constexpr Vec2 kReach{70, -70};
    if (const Node* hint = find("hint"))
        driver.drag(hint->getWorldPosition() - kReach, hint->getWorldPosition() + kReach);
}

void fillMould(Driver& driver) {
    if (find(kHand)) followHand(driver, "mould");
}

// The hand ends its way at a free place.
void loadMould(Driver& driver) {
    const Vec2 mould = whereHandRests(driver);
    Vec2 place = mould;
    driver.waitUntil(
        [&] {
            // The farthest point that the hand has reached is kept, and the first look that finds
            // it nearer to the mould means that it has started over. Distances of 0, 120, 240 and
            // 0 give the place at 240.
            const Vec2 hand = driver.wait(kHand)->getWorldPosition();
            const bool isBack = hand.distance(mould) < place.distance(mould);
            if (!isBack) place = hand;
            return isBack;
        },
        "the hand to show a place");
    driver.drag(mould, place);
}

void bake(Driver& driver) {
    const auto* ovenSwitch = dynamic_cast<ui::CheckBox*>(find("btn_switch"));
    if (find("BakeResultLayer")) {
        dismissKitchenHint(driver);
        // The first of these that shows is tapped, so btn_replay is used only when neither of the
        // others is there.
        for (const char* button : {"btn_get", "btn_complete", "btn_replay"})
            if (const Node* found = find(button, find("BakeResultLayer"))) return driver.tap(found);
    } else if (find(kHand)) {
        loadMould(driver);
    } else if (ovenSwitch) {
        // Tapped while it is off, and once more when the highlight shows. In between no move is
        // made, and the frames in makeKitchenMove() let the baking go on.
        if (!ovenSwitch->isSelected() || find("switch_highlight")) driver.tap(ovenSwitch);
    } else if (const Node* hint = find("hint")) {
        driver.tap(hint->getWorldPosition());
    }
}

const struct Step {
    const char* className;
    void (*makeMove)(Driver&);
} kSteps[] = {
    {"MaterialChooseLayer", chooseMaterial}, {"EggDivideLayer", divideEggs}, {"MaterialMixLayer", mixMaterial},
    {"FlourSiftLayer", siftFlour},           {"StirLayer", stirBatter},      {"ColourationLayer", colourMould},
    {"MaterialSliceLayer", sliceStrawberry}, {"ShapeCakeLayer", fillMould},  {"BakeLayer", bake},
};

}  // namespace

std::string stepOnScreen() {
    for (const Node* node : visibleNodes())
        if (std::ranges::count(kSteps, classOf(node), &Step::className) > 0) return classOf(node);
    return {};
}

void makeKitchenMove(Driver& driver) {
    constexpr int kGlanceFrames = 6;
    // Empty text matches no entry, so between steps only the frames below run. They follow each
    // move as well, so that time passes in a caller's loop even when the step asks for nothing.
    const auto step = std::ranges::find(kSteps, stepOnScreen(), &Step::className);
    if (step != std::end(kSteps)) step->makeMove(driver);
    driver.frames(kGlanceFrames);
}

void playStep(Driver& driver) {
    constexpr int kMostMoves = 1000;
    const std::string step = stepOnScreen();
    if (step.empty()) throw Failure("there is no making step on screen");
    for (int moves = 0; find(step); ++moves) {
        // With at least 6 frames to a move, this gives up after no less than 6000 frames, or 100
        // seconds of game time.
        if (moves == kMostMoves) throw Failure("nothing leads on in " + step);
        makeKitchenMove(driver);
    }
}

void bakeCake(Driver& driver) {
    driver.waitStill("FactoryScene");
    dismissKitchenHint(driver);
    while (find("FactoryScene")) playStep(driver);
}

void dismissKitchenHint(Driver& driver) {
    if (!find("ForceGuidanceLayer")) return;
    driver.tapWhenStill("ForceGuidanceLayer/bg");
    driver.waitGone("ForceGuidanceLayer");
}

void crackEgg(Driver& driver) {
    const Vec2 egg = middleOf(driver.wait("hint"));
    driver.drag(egg, egg - Vec2(200, 100));
    driver.wait("hint");
    driver.tap("btn_egg");
}

void loadOven(Driver& driver) {
    // The loading stands in the loop's step, so it runs only after a hand has been seen. The hand
    // is asked for first: a switch that shows beside it does not end the loop.
    for (;; loadMould(driver)) {
        driver.waitUntil([] { return find(kHand) || find("btn_switch"); }, "a mould for the oven");
        if (!find(kHand)) return;
    }
}

void bakeUntilDone(Driver& driver) {
    driver.tapWhenStill("btn_switch");
    driver.wait("switch_highlight");
    driver.tap("btn_switch");
    driver.wait("BakeResultLayer");
    dismissKitchenHint(driver);
}

void followHand(Driver& driver, const std::string& target) {
    const Vec2 item = whereHandRests(driver);
    // The target is looked up only now, because waiting for the hand lets frames pass in which it
    // could have moved. It must be visible.
    driver.drag(item, middleOf(find(target)));
}

}  // namespace drive
