/*
 * Acts out one gesture at a time: the show calls build a chain of timed steps, and perform drops
 * the gesture still running, puts the hand at the start and plays the new chain between a fade in
 * and a fade out. The hand travels at its pressed scale and is lifted back to the larger one at
 * the end.
 */
#include "Classes/Decoration/GestureHand.h"

#include <algorithm>

#include "Engine/action/Actions.h"

using namespace engine;

namespace {

constexpr Vec2 kFingertip{0.07f, 0.93f};
constexpr float kLiftedScale = 1.1f;
constexpr float kPressedScale = 0.88f;
constexpr int kLoadOpacity = 165;
constexpr float kPressSeconds = 0.25f;
constexpr float kFadeSeconds = 0.2f;
constexpr float kPointsASecond = 640;
constexpr float kShortestMoveSeconds = 0.4f;

TimedAction* press() { return act::scaleTo(kPressSeconds, kPressedScale); }
TimedAction* lift() { return act::scaleTo(kPressSeconds, kLiftedScale); }

}  // namespace

bool GestureHand::init() {
    if (!Sprite::init()) return false;
    setTexture("ui_public/public/guide/hand.png");
    setAnchorPoint(kFingertip);
    setCascadeEnabled(true);
    hide();
    return true;
}

void GestureHand::showTap(Vec2 point) { perform(point, act::repeat(act::sequence({press(), lift()}), 3)); }

void GestureHand::showDrag(const std::vector<Vec2>& path, const std::string& image) {
    std::vector<TimedAction*> moves{press()};
    for (std::size_t i = 1; i < path.size(); ++i) {
        // Long steps share one average speed and short ones are stretched: 1280 points take 2
        // seconds, while 64 points would take 0.1 and get 0.4.
        const float seconds = std::max(path[i].distance(path[i - 1]) / kPointsASecond, kShortestMoveSeconds);
        moves.push_back(act::eased(act::moveTo(seconds, path[i]), ease::sineInOut));
    }
    moves.push_back(lift());
    perform(path.front(), act::sequence(moves));

    // Added after perform, which removes all children and would take the picture away again.
    if (Sprite* load = image.empty() ? nullptr : Sprite::create(image)) {
        load->setPosition(getContentSize().width * kFingertip.x, getContentSize().height * kFingertip.y);
        // Cancels the hand's pressed scale, so the picture is carried at its own size.
        load->setScale(1 / kPressedScale);
        load->setOpacity(kLoadOpacity);
        addChild(load, -1);
    }
}

void GestureHand::hide() {
    stopAllActions();
    setVisible(false);
}

void GestureHand::perform(Vec2 start, TimedAction* gesture) {
    stopAllActions();
    removeAllChildren();
    setPosition(start);
    setScale(kLiftedScale);
    setOpacity(0);
    setVisible(true);
    runAction(act::sequence({act::fadeIn(kFadeSeconds), gesture, act::fadeOut(kFadeSeconds), act::hide()}));
}
