/*
 * Shows the settlement of the day that has ended, pays its rewards and leads on to the next day.
 * The layer reads the day's row and draws its decoration once, while it is being built, so that
 * what it shows is also what it pays. Collecting and watching the video each pay their own first
 * reward and then meet in payAndLeave(), which pays the rest and plays the layer out. Only when
 * that has ended does dayChangeFinished() begin the new day.
 */
#include "Classes/Revode/DayNightSwitchLayer.h"

#include <fmt/core.h>

#include "Classes/GameData/CakeDataManager.h"
#include "Classes/GameData/CurrencyManager.h"
#include "Classes/GameData/DecorateDataManager.h"
#include "Classes/GameData/EmbryoTicketManager.h"
#include "Classes/KivraFramework/BVAudioUtil.h"
#include "Classes/KivraFramework/Util/UIHelper.h"
#include "Classes/Revode/AppraiseController.h"
#include "Classes/Revode/DailyNoticeLayer.h"
#include "Classes/Revode/DailyTaskController.h"
#include "Classes/Rewards/OwnVideo.h"
#include "Engine/render/Sprite.h"
#include "Engine/render/TextureCache.h"
#include "Engine/storage/Settings.h"
#include "Engine/ui/Text.h"

using namespace engine;

namespace {

// Both delays count from the payment, so the second hint follows 1.2 seconds after the first.
constexpr float kFirstToastDelay = 1.2f;
constexpr float kSecondToastDelay = 2.4f;

}  // namespace

DayNightSwitchLayer* DayNightSwitchLayer::showSettlement(Node* parent) {
    auto* layer = makeWith<DayNightSwitchLayer>([](DayNightSwitchLayer& made) { return made.initSettlement(); });
    parent->addChild(layer, kTopZOrder);
    return layer;
}

bool DayNightSwitchLayer::initSettlement() {
    // The day count has not moved on yet, so this is the row of the day that ends. Without a row
    // there is nothing to pay, and the layer is not built.
    day = DailyTaskController::getInstance()->getDataOfCurrentDay();
    if (!day || !initWithCSBFile("csb/alternate.csb") || !rootNode) return false;

    setClickForBtns(rootNode);
    showFigures();
    showRewards();
    if (Node* doubling = view("btn_double")) doubling->setVisible(false);
    play("in");
    return true;
}

// Several panels have a text of the same name, such as "Text_1_0", so the parent's name tells them
// apart. An empty one searches the whole layout.
void DayNightSwitchLayer::write(const std::string& name, const std::string& text, const std::string& parentName) {
    (parentName.empty() ? rootNode : view(parentName))->find<ui::Text>(name)->setString(text);
}

void DayNightSwitchLayer::showFigures() {
    const long long today = DailyTaskController::getInstance()->getDayCount();
    write("Text_1_2_0", std::to_string(today));
    write("Text_1_2", std::to_string(today + 1));

    const AppraiseController* totals = AppraiseController::getInstance();
    write("Text_1_0", std::to_string(totals->getVIPCount() + totals->getNormalCount()), "task_1");
    write("Text_1_0", std::to_string(totals->getIncomeOfDay()), "task_2");
    write("Text_1_0", std::to_string(totals->getGainedHearts()), "task_3");
    // The satisfaction is a fraction, and the cast drops the decimals: 0.876 is shown as "87%".
    write("Text_1_0_0", fmt::format("{}%", static_cast<int>(totals->getSatisPercent() * 100)), "task_4");
}

void DayNightSwitchLayer::showRewards() {
    write("txt_diamond", fmt::format("/{}", day->getRewardDiamond()));
    view<Sprite>("icon_extra_1")->setTexture(kTicketIcon);
    write("txt_extra_1", fmt::format("/{}", day->getRewardNum1()));

    const DecorateDataManager* decorations = DecorateDataManager::getInstance();
    // The draw is random, so its result is kept for payAndLeave(); a second draw could pay another
    // item than the one shown. With 0 the amount reads "/0" and no decoration is paid.
    rewardItemId = decorations->randomItemOfType(day->getRewardExtra2());
    if (rewardItemId != 0) view<Sprite>("icon_extra_2")->setTexture(decorations->getDecorateItemIcon(rewardItemId));
    write("txt_extra_2", fmt::format("/{}", rewardItemId != 0 ? day->getRewardNum2() : 0));
}

void DayNightSwitchLayer::onButtonTapped(Node* button) {
    const std::string& name = button->getName();
    if (name == "btn_complete") {
        // This button pays nothing. It only brings in the part of the layout that "get_standby"
        // then keeps moving.
        playThen("get_in", [this] { play("get_standby"); });
    } else if (name == "btn_complete_0") {
        collect();
        // The layer stays on screen while it plays out, and a second tap in that time would pay
        // again.
        static_cast<ui::Widget*>(button)->setEnabled(false);
    } else if (name == "btn_double") {
        playOwnVideo(this, [this](bool skipped) { onVideoAdsRewarded(skipped); });
    }
}

void DayNightSwitchLayer::collect() {
    playSound("sounds/ui/done.mp3");
    // The tickets have to be paid here, as payAndLeave() only announces the first reward.
    EmbryoTicketManager::getInstance()->updateTicketCount(day->getRewardNum1());
    payAndLeave(kTicketIcon, 1);
}

// The video's first reward is baked cakes in place of tickets. A video that ends once the night is on its way out
// pays nothing.
void DayNightSwitchLayer::onVideoAdsRewarded(bool skipped) {
    if (skipped || dismissing) return;
    // The factor must match the 2 passed below, from which the hint works out its amount: a reward
    // of 3 gives 6 cakes, and the hint says 6.
    CakeDataManager::getInstance()->changeCakeEmbryoNum(day->getRewardExtra1(), 2 * day->getRewardNum1());
    payAndLeave(CakeDataInfo::lobbyIcon(day->getRewardExtra1()), 2);
}

// Pays all but the first reward, which it only announces.
void DayNightSwitchLayer::payAndLeave(const std::string& firstRewardIcon, int times) {
    const auto announce = [this](const std::string& icon, int amount, float delay, const char* key) {
        // The copies matter, because the icon's string may be gone by the time the hint appears.
        scheduleOnce([=] { UIHelper::showGetHint(icon, amount); }, delay, key);
    };
    // The mark is set before the way out begins, so a game left during the animation still counts
    // the day as paid.
    DailyTaskController::getInstance()->markDaySettled();
    announce(firstRewardIcon, times * day->getRewardNum1(), kFirstToastDelay, "reward1");
    if (rewardItemId != 0) {
        DecorateDataManager* decorations = DecorateDataManager::getInstance();
        const int amount = times * day->getRewardNum2();
        decorations->updateCurrentDecorateItemCount(rewardItemId, amount);
        announce(decorations->getDecorateItemIcon(rewardItemId), amount, kSecondToastDelay, "reward2");
    }
    CurrencyManager::getInstance()->updateDiamond(times * day->getRewardDiamond(), true);
    // The day count moves only after the last frame, so the figures on screen belong to the old
    // day until the layer has gone.
    playOutAndRemove([this] { dayChangeFinished(); });
}

// The order counts: the old day's appraisals are cleared first, then the count moves on, and only
// then can start() open the new day. It needs no layer, so it can also run without the night being
// shown.
void DayNightSwitchLayer::beginNextDay() {
    AppraiseController::getInstance()->releaseAppraiseDataOfToday();
    DailyTaskController::getInstance()->updateDayCount();
    DailyTaskController::getInstance()->start();
}

void DayNightSwitchLayer::dayChangeFinished() {
    // Every day starts equally light, whatever cakes the last one saw.
    TextureCache::getInstance()->shrink();
    beginNextDay();
    DailyNoticeLayer::show(DNType::DAY_START);
    // A player who plays on while nothing can be saved hears of it at the end of each day, not only once.
    Settings::getInstance()->remindOfUnsavedProgress();
}
