/*
 * Decides whether to ask for a rating, shows the prompt, and pays its reward once. showInNode()
 * checks the saved flag, this run's flag, the day count and shouldShowRating() before it builds
 * anything. The reward comes back through a callback from the store visit, which is moved to the
 * game thread before it touches settings, currency or the prompt.
 */
#include "Classes/Rewards/RatingGuideLayer.h"

#include <utility>

#include "Classes/GameData/CurrencyManager.h"
#include "Classes/GameData/DayCount.h"
#include "Classes/KivraFramework/BVAudioUtil.h"
#include "Classes/KivraFramework/CrossPlatformAPI/systemfunction/BVSystemFunction.h"
#include "Classes/KivraFramework/Util/GameUtils.h"
#include "Engine/core/Clock.h"
#include "Engine/core/GameThread.h"
#include "Engine/storage/Settings.h"

using namespace engine;

namespace {

// True, despite its name, until the player has been to the store page.
constexpr const char* KEY_RATED_FLAG = "KEY_RATED_FLAG";
constexpr const char* KEY_RATE_TIME = "KEY_RATE_TIME";
constexpr const char* KEY_RATE_POP_COUNT = "KEY_RATE_POP_COUNT";
constexpr const char* kInstallTimeKey = "first install game time key";

constexpr int kZOrder = 100;
constexpr int kSecondsAfterLaunch = 3 * 60;
constexpr int kSecondsBetweenRatings = 24 * 60 * 60;
constexpr int kLastRating = 3;

// Kept in memory alone, so the prompt may come back after a restart.
bool closedInThisRun = false;

Settings& settings() { return *Settings::getInstance(); }

// The default is true, so a player with nothing saved yet can still earn the reward.
bool isRewardUnpaid() { return settings().getBool(KEY_RATED_FLAG, true); }

}  // namespace

RatingGuideLayer* RatingGuideLayer::showInNode(Node* parent, int) {
    if (!isRewardUnpaid() || closedInThisRun || DayCount::getInstance()->get() == 1 || !shouldShowRating())
        return nullptr;

    RatingGuideLayer* prompt = create();
    if (!prompt) return nullptr;
    parent->addChild(prompt, kZOrder);
    prompt->showRatingGuideLayer();
    playSound("sounds/ui/bt_pop.mp3");
    return prompt;
}

bool RatingGuideLayer::shouldShowRating() {
    const std::int64_t now = Clock::nowSeconds();
    // The launch time is in milliseconds, the rest in seconds. A launch at second 1000 passes from
    // second 1180 on. A rating time that was never saved reads as 0 and passes as well.
    return GameUtils::getLaunchTime() / 1000 <= now - kSecondsAfterLaunch &&
           settings().getInt64(KEY_RATE_TIME) <= now - kSecondsBetweenRatings &&
           settings().getInt(KEY_RATE_POP_COUNT) != kLastRating;
}

// Time and count are written before the store opens, so they hold even if the player does not
// return. The prompt's own buttons do not write them.
void RatingGuideLayer::doIosRateAction() {
    settings().setInt64(KEY_RATE_TIME, Clock::nowSeconds());
    settings().setInt(KEY_RATE_POP_COUNT, settings().getInt(KEY_RATE_POP_COUNT) + 1);
    BVSystemFunction().rateUs();
}

bool RatingGuideLayer::isShowRateCountTime() {
    const std::int64_t now = Clock::nowMillis();
    // With no saved time the default is the present, which makes the result true.
    return settings().getInt64(kInstallTimeKey, now) < now + 1000;
}

bool RatingGuideLayer::init() {
    if (!initWithCSBFile("rateus.csb") || !rootNode) return false;

    for (const char* name : {"btn_double", "btn_close"}) setClickForBtns(view(name));
    return true;
}

void RatingGuideLayer::onButtonTapped(Node* button) {
    const std::string& name = button->getName();
    if (name == "btn_close") {
        playButtonSound();
        closedInThisRun = true;
        removeRatingBag();
    } else if (name == "btn_double") {
        // The prompt may be gone when the visit is reported, hence the weak reference.
        BVSystemFunction().go2MarketDetail([prompt = WeakRef<RatingGuideLayer>(this)] { showRatingReward(prompt); });
    } else if (name == "btn_rateit") {
        BVSystemFunction().rateUs();
    }
}

void RatingGuideLayer::showRatingReward(const WeakRef<RatingGuideLayer>& prompt) {
    runOnGameThread([prompt] {
        // The check and the change of the flag run together on the game thread, so repeated
        // callbacks pay once: the first adds 20 diamonds, a second finds the flag false and goes
        // on to the removal.
        if (isRewardUnpaid()) {
            settings().setBool(KEY_RATED_FLAG, false);
            CurrencyManager::getInstance()->updateDiamond(kDiamonds, true);
        }
        if (prompt && prompt->isRunning()) prompt->removeRatingBag();
    });
}

void RatingGuideLayer::removeRatingBag() { playOutAndRemove(); }
