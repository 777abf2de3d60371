/*
 * Runs the wheel one turn at a time, with `state` as the guard. A tap or a finished video pays for
 * the turn; startWheel then draws the prize, records it as owed, and turns the wheel to it. When
 * the turning time is over the prize popup opens, and its button comes back through
 * onButtonClicked to collect. A prize still owed is paid on exit, or shown again when the wheel is
 * next opened. Meanwhile a timer refreshes the waits and the price.
 */
#include "Classes/Rewards/Wheel/FortuneWheel.h"

#include <algorithm>

#include "Classes/GameData/CurrencyManager.h"
#include "Classes/KivraFramework/BVAudioUtil.h"
#include "Classes/KivraFramework/CrossPlatformAPI/analytics/BVAnalysis.h"
#include "Classes/Rewards/OwnVideo.h"
#include "Classes/Rewards/Wheel/FortuneWheelController.h"
#include "Engine/action/Actions.h"
#include "Engine/storage/Settings.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/Text.h"

using namespace engine;

namespace {

constexpr const char* CHARGE_TIMES = "charge_time";
constexpr const char* kTimerKey = "updateTimer";
constexpr const char* kSwoosh = "sounds/ui/effect sound1.mp3";

// Below messages and hints.
constexpr int kZOrder = kTopZOrder - 11;
constexpr std::int64_t kPriceStep = 100;
constexpr float kRefreshSeconds = 0.5f;
constexpr float kTurnSeconds = 6;
constexpr int kLaps = 9;
constexpr int kSegmentDegrees = 60;

FortuneWheelController& turns() { return *FortuneWheelController::getInstance(); }

void report(const char* event) { BVAnalysis::getInstance()->sendEvent(event, ""); }

}  // namespace

FortuneWheel* FortuneWheel::show() {
    auto* wheel = showOnTop(makeWith<FortuneWheel>([](FortuneWheel& made) { return made.initialize(); }), kZOrder);
    if (wheel) report("lucky_wheel_imp");
    return wheel;
}

bool FortuneWheel::initialize() {
    if (!initWithCSBFile("csb/raffle.csb") || !rootNode) return false;

    // The floor of 1 keeps the price at 100 or more, whatever is stored.
    chargeCount = std::max(Settings::getInstance()->getInt(CHARGE_TIMES, 1), 1);
    updateUI();
    for (const char* name : {"btn_close", "btn_coin", "btn_video"})
        view<ui::Button>(name)->addClickEventListener([this](Ref* sender) { onButtonClicked(sender); });
    updateTimer();
    schedule([this](float) { updateTimer(); }, kRefreshSeconds, kTimerKey);
    play("in");
    playSound(kSwoosh);
    // Must follow updateUI, which chooses the goods that an owed prize needs for its icon and its
    // payment.
    showOwedPrize();
    return true;
}

void FortuneWheel::onExit() {
    // The game may be left in the middle of a turn.
    payPrize();
    StudioLayer::onExit();
}

void FortuneWheel::updateTimer() {
    const bool free = turns().isChargeFreeCD_Ready();
    view("txt_free")->setVisible(free);
    view("coin_layout")->setVisible(!free);
    view("free_wait")->setVisible(!free);
    if (free) {
        // Resets only the member. The stored count follows when the free turn is taken.
        chargeCount = 1;
    } else {
        view<ui::Text>("Text_price")->setString(std::to_string(price()));
        view<ui::Text>("time_free")->setString(turns().getFreeTimeCD());
    }

    const bool videoReady = turns().isAdsFreeCD_Ready();
    view<ui::Button>("btn_video")->setEnabled(videoReady);
    view("video_wait")->setVisible(!videoReady);
    if (!videoReady) view<ui::Text>("time_ads")->setString(turns().getAdsFreeTimeCD());
}

void FortuneWheel::onButtonClicked(Ref* sender) {
    auto* button = static_cast<ui::Button*>(sender);
    const std::string& name = button->getName();
    report("lucky_wheel_click2");
    if (name == "btn_coin") report("lucky_wheel_click1");

    // This button belongs to the prize popup and is tapped while the state is still Turning, so it
    // is handled before the state check.
    if (name == "btn_get") {
        // collectPrize empties `prizePopup` and calls close on what it held, so a second tap would
        // find null.
        button->setTouchEnabled(false);
        collectPrize();
    } else if (state != State::Ready) {
        return;
    } else if (name == "btn_coin") {
        turnForCoins();
    } else if (name == "btn_video") {
        // The state stays Ready while the video plays. Nothing is recorded until it ends
        // unskipped.
        playOwnVideo(this, [this](bool skipped) { onVideoAdsRewarded(skipped); });
    } else if (name == "btn_close") {
        button->setTouchEnabled(false);
        dismiss();
    }
}

std::int64_t FortuneWheel::price() const { return kPriceStep * chargeCount; }

void FortuneWheel::setChargeCount(int count) {
    chargeCount = count;
    Settings::getInstance()->setInt(CHARGE_TIMES, count);
}

void FortuneWheel::turnForCoins() {
    if (turns().isChargeFreeCD_Ready()) {
        turns().updateTimeRecord_ChargeFree();
        setChargeCount(1);
    } else if (CurrencyManager::getInstance()->updateGold(-price(), true)) {
        // Counted only once the coins are taken: paid turns cost 100, 200, 300 and so on, and a
        // refused payment leaves the price as it was.
        setChargeCount(chargeCount + 1);
    } else {
        return;
    }
    startWheel();
}

void FortuneWheel::onVideoAdsRewarded(bool skipped) {
    if (skipped || state == State::Closing) return;

    if (state == State::Ready) {
        takeVideoTurn();
    } else {
        // finishTurn takes this turn up after the current prize is collected. The wait for the
        // next video starts only then, as takeVideoTurn records the time.
        videoTurnWaits = true;
    }
}

void FortuneWheel::takeVideoTurn() {
    turns().updateTimeRecord_AdsFree();
    startWheel();
}

void FortuneWheel::startWheel() {
    state = State::Turning;
    // A quick player can start before "refresh" has taken the goods that were just won off the wheel.
    updateUI();
    // Shows the new price and waits at once instead of at the next tick.
    updateTimer();
    // The draw decides the prize, and the motion below only leads to it. It must come before
    // owePrize, which stores this index.
    prizeIndex = drawPrize();
    owePrize();

    Node* wheel = view("raffle");
    const int startAngle = static_cast<int>(wheel->getRotation()) % 360;
    // Ends on the drawn segment wherever the last turn stopped. From 120 degrees to prize 5: 3240
    // - 120 + 300 = 3420, which brings the rotation to 3540, that is nine laps and 300 degrees.
    const int degrees = kLaps * 360 - startAngle + prizeIndex * kSegmentDegrees;
    wheel->runAction(act::eased(act::rotateBy(kTurnSeconds, static_cast<float>(degrees)), ease::exponentialOut));
    playSound("sounds/ui/roulette.mp3");
    play("start");
    // Lasts as long as the rotation, so the popup opens as the wheel comes to rest.
    runAction(act::after(kTurnSeconds, [this] { showGainRewardPopup(prizeIndex); }));
}

void FortuneWheel::dismiss() {
    // From here on, taps and video results start no turn while the layer plays out.
    state = State::Closing;
    unschedule(kTimerKey);
    playOutAndRemove();
    playSound(kSwoosh);
}
