#include "Tools/drive/Monkey.h"

#include "Engine/ui/Widget.h"

using namespace engine;

namespace drive {

void Monkey::play(int frames) {
    for (int i = 0; i < frames; ++i) actForOneFrame();
    driver.liftFingers();
}

void Monkey::actForOneFrame() {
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
    gestures[finger] = oneIn(3) ? Gesture{between(4, 40), pickPoint(), oneIn(3)} : Gesture{between(0, 2), point};
    driver.down(finger, point);
}

void Monkey::carryOn(int finger) {
    constexpr int kScribbleReach = 60;
    Gesture& gesture = gestures[finger];
    if (gesture.framesLeft == 0) return driver.up(finger);

    Vec2 point = mix(driver.getFinger(finger), gesture.goal, 1.f / gesture.framesLeft--);
    if (gesture.scribbles)
        point += Vec2(between(-kScribbleReach, kScribbleReach), between(-kScribbleReach, kScribbleReach));
    driver.move(finger, point);
}

Vec2 Monkey::pickPoint() {
    const Rect screen({}, driver.getScreenSize());
    const bool widgetsOnly = oneIn(2);
    std::vector<Node*> targets = visibleNodes();
    std::erase_if(targets, [&](Node* node) {
        const Vec2 middle = middleOf(node);
        const auto* widget = dynamic_cast<ui::Widget*>(node);
        const bool touchable = widget && widget->isTouchEnabled() && widget->isReachableAt(middle);
        return !screen.contains(middle) || (widgetsOnly ? !touchable : imageOf(node).empty());
    });
    if (targets.empty() || oneIn(8)) return Vec2(between(0, screen.size.width), between(0, screen.size.height));
    return middleOf(targets[between(0, targets.size() - 1)]);
}

}  // namespace drive
