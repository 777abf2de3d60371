/*
 * Works out both waits from the clock and the time of the last turn of each kind. The constructor
 * loads those times from the settings, and each new turn updates setting and member together, so
 * the waits carry on after a restart.
 */
#include "Classes/Rewards/Wheel/FortuneWheelController.h"

#include <fmt/format.h>

#include "Engine/core/Clock.h"
#include "Engine/storage/Settings.h"

using namespace engine;

namespace {

constexpr const char* KEY_TIME_RECORD_CHARGE_FREE = "last_free_time";
constexpr const char* KEY_TIME_RECORD_ADS_FREE = "last_ads_free_time";
constexpr int kFreeInterval = 24 * 60 * 60;
constexpr int kVideoInterval = 5 * 60;

std::int64_t recordNow(const char* key) {
    const std::int64_t now = Clock::nowSeconds();
    Settings::getInstance()->setInt64(key, now);
    // Returned so that the member holds exactly the stored second.
    return now;
}

// With a wait of 300 seconds, a turn 100 seconds ago leaves 200, and one 301 seconds ago gives -1.
// A last turn of 0 gives a large negative number, so the first turn is ready at once.
std::int64_t secondsLeft(std::int64_t lastTurn, int interval) { return lastTurn - Clock::nowSeconds() + interval; }

}  // namespace

FortuneWheelController::FortuneWheelController()
    : lastFreeTime(Settings::getInstance()->getInt64(KEY_TIME_RECORD_CHARGE_FREE)),
      lastAdsFreeTime(Settings::getInstance()->getInt64(KEY_TIME_RECORD_ADS_FREE)) {}

// At exactly 0 the turn still waits, with the text at 00:00:00.
bool FortuneWheelController::isChargeFreeCD_Ready() const { return secondsLeft(lastFreeTime, kFreeInterval) < 0; }

bool FortuneWheelController::isAdsFreeCD_Ready() const { return secondsLeft(lastAdsFreeTime, kVideoInterval) < 0; }

const std::string& FortuneWheelController::getFreeTimeCD() {
    return getTimmerString(secondsLeft(lastFreeTime, kFreeInterval));
}

const std::string& FortuneWheelController::getAdsFreeTimeCD() {
    return getTimmerString(secondsLeft(lastAdsFreeTime, kVideoInterval));
}

const std::string& FortuneWheelController::getTimmerString(long long seconds) {
    if (seconds < 0) seconds = 0;
    // For example, 45296 seconds give "12:34:56".
    return timerText = fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

void FortuneWheelController::updateTimeRecord_ChargeFree() { lastFreeTime = recordNow(KEY_TIME_RECORD_CHARGE_FREE); }

void FortuneWheelController::updateTimeRecord_AdsFree() { lastAdsFreeTime = recordNow(KEY_TIME_RECORD_ADS_FREE); }
