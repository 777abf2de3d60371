/*
 * Plays at random through a Driver, with one decision for each frame: the back key, a new touch,
 * the next move or lift of a finger that is down, or rest. press() draws a whole gesture in
 * advance and carryOn() works it off over the following frames. Every draw comes from the one
 * seeded generator, so adding or reordering draws changes what a seed plays.
 */
#include "Tools/drive/Monkey.h"

#include "Classes/CakeMaking/Props/DragSprite.h"
#include "Classes/Decoration/DecorateItemView.h"
#include "Classes/Decoration/ScaleDecorate.h"
#include "Engine/ui/Widget.h"

using namespace engine;

namespace drive {
namespace {

bool isWayOut(const Node* node) {
    for (const char* name : {"btn_back", "btn_close", "btn_map"})
        if (node->getName() == name || (node->getParent() && node->getParent()->getName() == name)) return true;
    return false;
}

bool canBeTouched(const Node* node, Vec2 point) {
    const auto* widget = dynamic_cast<const ui::Widget*>(node);
    if (widget) return widget->isTouchEnabled() && widget->isReachableAt(point);
    return dynamic_cast<const DragSprite*>(node) || dynamic_cast<const ScaleDecorate*>(node) ||
           dynamic_cast<const DecorateItemView*>(node);
}

}  // namespace

void Monkey::play(int frames) {
    for (int i = 0; i < frames; ++i) actForOneFrame();
    driver.liftFingers();
}

void Monkey::actForOneFrame() {
    // With both fingers down a coin decides which one acts, and the other holds still for this
    // frame. With neither down this gives 0, and the branches below come to rest or to press.
    const int finger = driver.isDown(1) && (!driver.isDown(0) || oneIn(2)) ? 1 : 0;
    if (oneIn(400)) {
        driver.back();
    } else if (driver.isDown(0) && !driver.isDown(1) && oneIn(25)) {
        press(1);
    } else if (driver.isDown(finger)) {
        carryOn(finger);
    } else if (restFrames-- > 0) {
        driver.frames();
    } else {
        restFrames = oneIn(12) ? between(30, 150) : between(0, 8);
        press(0);
    }
}

void Monkey::press(int finger) {
    const Vec2 point = pickPoint();
    gestures[finger] = oneIn(2) ? Gesture{between(4, 40), pickPoint(), oneIn(3)} : Gesture{between(0, 2), point};
    driver.down(finger, point);
}

void Monkey::carryOn(int finger) {
    constexpr int kScribbleReach = 60;
    Gesture& gesture = gestures[finger];
    if (gesture.framesLeft == 0) return driver.up(finger);

    // Dividing by the moves that are left makes even steps: with 4 left it goes a quarter of the
    // way, then a third of the rest, then half, then all. The last one therefore ends at the goal,
    // give or take a scribble.
    Vec2 point = mix(driver.getFinger(finger), gesture.goal, 1.f / gesture.framesLeft--);
    if (gesture.scribbles)
        point += Vec2(between(-kScribbleReach, kScribbleReach), between(-kScribbleReach, kScribbleReach));
    driver.move(finger, point);
}

Vec2 Monkey::pickPoint() {
    const Rect screen({}, driver.getScreenSize());
    const bool touchableOnly = !oneIn(3);
    // It would see little of a screen that it left at the first chance.
    const bool stays = !oneIn(4);
    std::vector<Node*> targets = visibleNodes();
    std::erase_if(targets, [&](Node* node) {
        const Vec2 middle = middleOf(node);
        if (!screen.contains(middle) || (stays && isWayOut(node))) return true;
        return touchableOnly ? !canBeTouched(node, middle) : imageOf(node).empty();
    });
    if (targets.empty() || oneIn(8)) return Vec2(between(0, screen.size.width), between(0, screen.size.height));
    // What is in front is likelier to be in reach.
    const int last = targets.size() - 1;
    // The list runs from back to front, so half of the picks come from its last six entries.
    return middleOf(targets[oneIn(2) ? between(0, last) : between(std::max(0, last - 5), last)]);
}

}  // namespace drive
