// What the wheel's segments hold, and how each prize is shown and paid.
#include <algorithm>
#include <utility>

#include "Classes/GameData/CurrencyManager.h"
#include "Classes/GameData/DecorateDataManager.h"
#include "Classes/GameData/PropManager.h"
#include "Classes/KivraFramework/BVAudioUtil.h"
#include "Classes/Rewards/PrizePanel.h"
#include "Classes/Rewards/Wheel/FortuneWheel.h"
#include "Classes/Rewards/Wheel/Weight.h"
#include "Engine/layout/ActionTimeline.h"
#include "Engine/render/Sprite.h"
#include "Engine/storage/Settings.h"
#include "Engine/ui/Button.h"

using namespace engine;

namespace {

constexpr const char* DECO_FLAG = "deco_flag";
// The segment that has been drawn but not yet paid.
constexpr const char* kOwedKey = "wheel_prize_owed";
constexpr int kNothingOwed = -1;
constexpr int kPopupZOrder = 100;

enum class Kind { Coins, Diamonds, Outfit, Decoration };

struct Prize {
    Kind kind;
    int amount;
    int weight;
};

// Anticlockwise from the pointer, as raffle.csb draws them. The weights are in thousandths.
constexpr Prize kPrizes[] = {
    {Kind::Coins, 1000, 2},  {Kind::Diamonds, 200, 1}, {Kind::Outfit, 1, 80},
    {Kind::Coins, 100, 300}, {Kind::Diamonds, 10, 17}, {Kind::Decoration, 3, 600},
};

std::string iconOf(Kind kind, const Prop* outfit, const DecorateInfo* decoration) {
    if (kind == Kind::Outfit) return outfit ? outfit->getIcon() : "";
    if (kind == Kind::Decoration) return decoration ? decoration->get_decorateIcon() : "";
    return kind == Kind::Coins ? "ui_public/public/get/coin_icon.png" : "ui_public/store/icon_1.png";
}

// The first that the player lacks or, if she has them all, the last.
Prop* nextOutfit() {
    const std::vector<Prop*>& clothes = PropManager::getInstance()->getAllProps();
    const auto lacking = std::ranges::find(clothes, false, &Prop::getIsOwned);
    if (lacking != clothes.end()) return *lacking;
    return clothes.empty() ? nullptr : clothes.back();
}

}  // namespace

int FortuneWheel::drawPrize() {
    std::vector<int> weights;
    for (const Prize& prize : kPrizes) weights.push_back(prize.weight);
    return Weight::GetWeightIndex(weights);
}

void FortuneWheel::updateUI() {
    outfit = nextOutfit();

    // The cycle leaves out the table's last item.
    const std::vector<DecorateInfo*> items = DecorateDataManager::getInstance()->getAllDecorateInfo();
    decorationIndex = Settings::getInstance()->getInt(DECO_FLAG);
    if (decorationIndex < 0 || decorationIndex >= std::ssize(items) - 1) decorationIndex = 0;
    decoration = items.empty() ? nullptr : items[decorationIndex];

    view<Sprite>("dress_icon")->setTexture(iconOf(Kind::Outfit, outfit, decoration));
    view<Sprite>("cakedeco_icon")->setTexture(iconOf(Kind::Decoration, outfit, decoration));
}

void FortuneWheel::showGainRewardPopup(int index) {
    const Prize& prize = kPrizes[index];
    // Money waits for the tap, so that it can be seen flying to its counter.
    if (prize.kind == Kind::Outfit || prize.kind == Kind::Decoration) payPrize();

    prizePopup = PrizePanel::createForGoods(iconOf(prize.kind, outfit, decoration), prize.amount);
    if (!prizePopup) return finishTurn();
    prizePopup->find<ui::Button>("btn_get")->addClickEventListener([this](Ref* sender) { onButtonClicked(sender); });
    addChild(prizePopup, kPopupZOrder);
}

void FortuneWheel::collectPrize() {
    playButtonSound();
    payPrize();
    std::exchange(prizePopup, nullptr)->close([this] { finishTurn(); });
}

void FortuneWheel::finishTurn() {
    payPrize();
    timeline->setFrameEventCallFunc([this](const FrameEvent&) { updateUI(); });
    play("refresh");
    state = State::Ready;
    if (std::exchange(videoTurnWaits, false)) takeVideoTurn();
}

// Saved together with the turn's price, so that a crash while the wheel turns costs the player nothing.
void FortuneWheel::owePrize() { Settings::getInstance()->setInt(kOwedKey, prizeIndex); }

void FortuneWheel::showOwedPrize() {
    const int owed = Settings::getInstance()->getInt(kOwedKey, kNothingOwed);
    if (owed < 0 || owed >= std::ssize(kPrizes)) return;
    state = State::Turning;
    prizeIndex = owed;
    showGainRewardPopup(prizeIndex);
}

void FortuneWheel::payPrize() {
    if (Settings::getInstance()->getInt(kOwedKey, kNothingOwed) != prizeIndex) return;
    Settings::getInstance()->setInt(kOwedKey, kNothingOwed);

    const Prize& prize = kPrizes[prizeIndex];
    if (prize.kind == Kind::Coins) {
        CurrencyManager::getInstance()->updateGold(prize.amount, true);
    } else if (prize.kind == Kind::Diamonds) {
        CurrencyManager::getInstance()->updateDiamond(prize.amount, true);
    } else if (prize.kind == Kind::Outfit && outfit) {
        outfit->setOwned();
    } else if (prize.kind == Kind::Decoration && decoration) {
        Settings::getInstance()->setInt(DECO_FLAG, decorationIndex + 1);
        DecorateDataManager::getInstance()->updateCurrentDecorateItemCount(decoration->get_id(), prize.amount);
    }
}
