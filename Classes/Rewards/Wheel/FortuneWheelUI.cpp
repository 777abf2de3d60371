/*
 * Polls the wheel's controller from onEnter on and changes the button only when the answer differs
 * from `announced`. A tap opens the wheel and quiets the button.
 */
#include "Classes/Rewards/Wheel/FortuneWheelUI.h"

#include "Classes/Rewards/Wheel/FortuneWheel.h"
#include "Classes/Rewards/Wheel/FortuneWheelController.h"
#include "Engine/layout/ActionTimeline.h"

using namespace engine;

namespace {

constexpr float kRefreshSeconds = 0.5f;
// The end of "in".
constexpr int kRestFrame = 30;

}  // namespace

FortuneWheelUI* FortuneWheelUI::create() {
    return makeWith<FortuneWheelUI>([](FortuneWheelUI& layer) { return layer.initlize(); });
}

bool FortuneWheelUI::initlize() {
    if (!initWithCSBFile("csb/btn_raffle_ui.csb") || !rootNode) return false;

    readyMarker = view("lock_getfree");
    // Agrees with `announced`, which starts false, since refreshTimer acts only on a difference.
    readyMarker->setVisible(false);
    play("in");
    setClickForBtns(rootNode);
    return true;
}

void FortuneWheelUI::onEnter() {
    StudioLayer::onEnter();
    refreshEvery(kRefreshSeconds);
}

void FortuneWheelUI::refreshEvery(float seconds) {
    schedule([this](float) { refreshTimer(); }, seconds, "refreshTimer");
}

void FortuneWheelUI::refreshTimer() {
    const FortuneWheelController* turns = FortuneWheelController::getInstance();
    const bool ready = turns->isChargeFreeCD_Ready() || turns->isAdsFreeCD_Ready();
    // Without this, each poll would start "standby" afresh and bring back a marker that a tap has
    // hidden.
    if (ready == announced) return;

    announced = ready;
    readyMarker->setVisible(ready);
    if (ready) {
        play("standby", true);
    } else {
        timeline->pause();
    }
}

void FortuneWheelUI::onButtonTapped(Node* button) {
    if (button->getName() != "btn_raffle") return;
    FortuneWheel::show();
    timeline->pause();
    // Pausing alone would leave the button in the middle of its "standby" movement.
    timeline->setCurrentFrame(kRestFrame);
    // `announced` is left alone, so the marker returns only after a poll has found no turn ready
    // and a later one finds one.
    readyMarker->setVisible(false);
    refreshEvery(0);
}
