/*
 * Keeps the coin and diamond numbers in step with CurrencyManager while the bar is on stage.
 * Entering attaches the bar as an observer and shows the balances at once; a later notice reaches
 * updateUIWithAction, which starts a roll and a toast for a balance that moved. A counter's goal
 * jumps to the new balance, while shown follows it stride by stride. Both currencies share one
 * queue of toasts, counted by hintCount and the scheduled keys.
 */
#include "Classes/Rewards/CurrencyUI.h"

#include <cstdlib>
#include <utility>

#include "Classes/KivraFramework/Util/BezierParabolaTo.h"
#include "Classes/KivraFramework/Util/UIHelper.h"
#include "Classes/Rewards/ExchangePopup.h"
#include "Engine/render/Sprite.h"
#include "Engine/scene/Director.h"
#include "Engine/ui/Text.h"

using namespace engine;

namespace {
// These names serve as scheduling keys, one per currency, so each currency has at most one toast
// waiting.
const char* hintKey(Currency kind) { return kind == Currency::GOLD ? "hint_gold" : "hint_diamond"; }
}  // namespace

CurrencyUI* CurrencyUI::showInNode(Node* parent, int zOrder) {
    auto* bar = make<CurrencyUI>();
    parent->addChild(bar, zOrder);
    return bar;
}

bool CurrencyUI::init() {
    if (!initWithCSBFile("csb/ui_currency.csb") || !rootNode) return false;

    coins.panel = view("Panel_coin");
    diamonds.panel = view("Panel_jewel");
    for (Counter* counter : {&coins, &diamonds}) counter->number = counter->panel->find<ui::Text>("number");
    setClickForBtns(rootNode);
    play("in");
    return true;
}

void CurrencyUI::onEnter() {
    StudioLayer::onEnter();
    CurrencyManager::getInstance()->attach(this);
    // Balances may have changed while the bar was not attached, so they are read afresh.
    updateUI();
}

void CurrencyUI::onExit() {
    CurrencyManager::getInstance()->detach(this);
    StudioLayer::onExit();
}

void CurrencyUI::onButtonTapped(Node* button) {
    if (button->getName() == "btn_plus_coin") ExchangePopup::show(ExchangePopup::kCoinsPerDiamond, {}, false);
}

void CurrencyUI::Counter::show(std::int64_t value) {
    shown = value;
    number->setString(std::to_string(value));
}

void CurrencyUI::updateUI() {
    for (Counter* counter : {&coins, &diamonds}) {
        // A roll still under way would go on adding its strides to the number set below.
        counter->number->stopAllActions();
        counter->goal = CurrencyManager::getInstance()->getCurrency(counter->kind);
        counter->show(counter->goal);
    }
}

void CurrencyUI::updateUIWithAction() {
    for (Counter* counter : {&coins, &diamonds}) {
        const std::int64_t balance = CurrencyManager::getInstance()->getCurrency(counter->kind);
        // The change is measured from the old goal, not from the number on screen, so a roll in
        // progress is not counted twice. With a goal of 100 and a balance of 130, the change is 30
        // and the goal becomes 130.
        const std::int64_t change = balance - std::exchange(counter->goal, balance);
        if (change == 0) continue;
        // The new roll starts from wherever the old one stopped.
        counter->number->stopAllActions();
        calculateDynamicNumberIncrease(*counter);
        announce(*counter, change);
    }
}

// A long way is rolled in equal strides, and what is left over one by one.
void CurrencyUI::calculateDynamicNumberIncrease(Counter& counter) {
    constexpr int kStrides = 30;
    constexpr float kStrideSeconds = 0.02f;

    const std::int64_t way = counter.goal - counter.shown;
    if (way == 0) return;
    const bool isLong = std::abs(way) >= kStrides;
    const int strides = isLong ? kStrides : static_cast<int>(std::abs(way));
    // The division drops the remainder: a way of 100 takes 30 strides of 3 and reaches 90. The
    // closing call then runs this method again for the last 10, one by one, and once more to find
    // nothing left. A falling balance works alike with negative strides.
    TimedAction* stride = act::call([&counter, length = way / strides] { counter.show(counter.shown + length); });
    counter.number->runAction(act::sequence({
        act::delay(isLong ? 0.5f : 0.1f),
        act::repeat(act::sequence({stride, act::delay(kStrideSeconds)}), strides),
        act::call([this, &counter] { calculateDynamicNumberIncrease(counter); }),
    }));
}

// A toast waits a second for each one that is ahead of it.
void CurrencyUI::announce(Counter& counter, std::int64_t change) {
    counter.untold += change;
    // The waiting toast will include this change: +10 and then -3 are told as one 7.
    if (isScheduled(hintKey(counter.kind))) return;

    const auto tell = [this, &counter] {
        // Changes that cancel out while waiting leave 0, and no toast is shown.
        if (counter.untold != 0) showHint(std::exchange(counter.untold, 0), counter.kind);
    };
    // This counter's own key is not scheduled at this point, so only the other currency can add to
    // the toasts on screen. One on screen and one waiting make a delay of two seconds.
    const int ahead = hintCount + isScheduled(hintKey(Currency::GOLD)) + isScheduled(hintKey(Currency::DIAMOND));
    if (ahead == 0) {
        tell();
    } else {
        scheduleOnce(tell, static_cast<float>(ahead), hintKey(counter.kind));
    }
}

void CurrencyUI::showHint(std::int64_t amount, Currency kind) {
    Scene* scene = Director::getInstance()->getRunningScene();
    // The toast is placed in the running scene and may outlast this bar, hence the guard around
    // the callback. Only a toast that was really shown is counted.
    if (UIHelper::showCurrencyHint(scene, currencyIcon(kind), amount, guarded(this, [this] { --hintCount; })))
        ++hintCount;
}

void CurrencyUI::bezierAction(Vec2 from, Currency kind) {
    constexpr int kIcons = 6;
    constexpr float kFlightSeconds = 0.4f;
    constexpr float kArcHeight = 20;
    constexpr float kArcDegrees = 80;

    const bool isGold = kind == Currency::GOLD;
    // These world positions are used unchanged for children of the bar, which is why the bar has
    // to stand at the screen's origin.
    const Vec2 target = isGold ? getGoldPositionWorldSpace() : getDiamondPositionWorldSpace();
    for (int i = 0; i < kIcons; ++i) {
        Sprite* icon =
            Sprite::create(isGold ? "ui_public/currency/coin_icon.png" : "ui_public/currency/jewel_icon.png");
        if (!icon) return;
        icon->setScale(0.7f);
        icon->setPosition(from);
        addChild(icon, kTopZOrder);
        // Icons leave 0.1 s apart: the last waits 0.5 s, lands at 0.9 s and, like the others,
        // removes itself.
        icon->runAction(act::sequence({
            act::delay(0.1f * static_cast<float>(i)),
            act::together({BezierParabolaTo::create(kFlightSeconds, from, target, kArcHeight, kArcDegrees),
                           act::scaleTo(kFlightSeconds, 1)}),
            act::removeSelf(),
        }));
    }
}
