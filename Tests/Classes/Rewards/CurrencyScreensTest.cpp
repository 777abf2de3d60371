/*
 * Covers the wallet and the popups around it: balances, the currency bar with its toasts, cost
 * confirmation, exchange, messages and the level page. Changes go through the wallet singleton,
 * which refuses what the player cannot afford, and the bar and toasts follow it with a delay.
 * Popups report to a callback when they are answered and when they have closed. Many cases tap
 * twice or at the wrong moment, since an answer must count once.
 */
#include <gmock/gmock.h>

#include "Classes/GameData/LevelManager.h"
#include "Classes/KivraFramework/LocalizedText.h"
#include "Classes/KivraFramework/PopupHintMessage.h"
#include "Classes/KivraFramework/PopupMessage.h"
#include "Classes/Rewards/CurrencyUI.h"
#include "Classes/Rewards/ExchangePopup.h"
#include "Classes/Rewards/PopupCostConfirm.h"
#include "Classes/Rewards/PopupLevelUp.h"
#include "Engine/audio/AudioEngine.h"
#include "Tests/Support/Game.h"

using namespace engine;
using testing::ElementsAre;
using enum PopupEvent;

namespace {

constexpr int kNotEnoughCoins = 10700001;
constexpr int kNotEnoughDiamonds = 10700002;
// A point away from the popups' buttons, for touches that should hit no control.
constexpr Vec2 kCorner{10, 10};

CurrencyManager& wallet() { return *CurrencyManager::getInstance(); }

// How often the effect has played since the last question.
long heard(const std::string& effect) {
    return std::ranges::count_if(AudioEngine::getInstance()->takePlayedEffects(),
                                 [&](const std::string& path) { return path.ends_with(effect); });
}

// Checks the message that is showing, and closes it.
void expectMessage(Game& game, int textId) {
    // A tap is aimed at the button's position, so the message has to come to rest first.
    game.waitStill("PopupMessage/btn_ok");
    EXPECT_EQ(game.text("text_content"), localized(textId));
    game.tap("PopupMessage/btn_ok");
    game.waitGone("PopupMessage");
}

}  // namespace

TEST(Currency, ARefusalChangesNothingAndTellsThePlayer) {
    Game game(Save{.diamonds = 5});
    // A change of zero is refused without a message, whatever the flag says.
    EXPECT_FALSE(wallet().updateGold(0, true));
    EXPECT_FALSE(wallet().updateGold(-101, false));
    EXPECT_FALSE(drive::find("PopupMessage"));

    EXPECT_FALSE(wallet().updateGold(-101, true));
    expectMessage(game, kNotEnoughCoins);
    // For coins the flag decides whether a refusal is announced; for diamonds the message appears
    // even with false.
    EXPECT_FALSE(wallet().updateDiamond(-6, false));
    expectMessage(game, kNotEnoughDiamonds);

    // The new player has 100 coins, so 101 were one too many and exactly 100 may be spent, down to
    // zero.
    EXPECT_TRUE(wallet().updateGold(-100, true));
    EXPECT_EQ(game.setting("key_gold_number"), "0");
    EXPECT_EQ(game.diamonds(), 5);
}

TEST(CurrencyUI, OverlappingChangesEndOnTheBalancesAndAreAllAnnounced) {
    Game game(Save{.coins = 100, .diamonds = 50});
    CurrencyUI::showInNode(game.scene());
    game.seconds(1);

    wallet().updateGold(95, true);
    game.seconds(0.8f);
    const int midway = std::stoi(game.text("Panel_coin/number"));
    // The number climbs in steps of 3 from 100 towards 195, so halfway it must lie between them at
    // a multiple of 3 above the start.
    EXPECT_TRUE(midway > 100 && midway < 195 && (midway - 100) % 3 == 0) << midway;
    // These changes arrive while the first is still being counted and announced. The two coin
    // changes merge into one toast, -7 + 800 = 793, which comes before the one for diamonds.
    wallet().updateGold(-7, true);
    wallet().updateDiamond(-31, true);
    wallet().updateGold(800, true);

    std::vector<std::string> toasts;
    // The toast is looked at in every frame but noted just when its text changes, so each one
    // enters the list once.
    for (int frame = 0; frame < 300; ++frame, game.frames()) {
        if (drive::find("price") && (toasts.empty() || toasts.back() != game.text("price")))
            toasts.push_back(game.text("price"));
    }
    EXPECT_THAT(toasts, ElementsAre("/95", "/793", ".-31"));
    // 100 + 95 - 7 + 800 = 988, so the overlapping counts must not lose or repeat a change.
    EXPECT_EQ(game.text("Panel_coin/number"), "988");
    EXPECT_EQ(game.text("Panel_jewel/number"), "19");
}

TEST(CurrencyUI, CoinsFlyIntoTheBarAndAToastMayOutliveIt) {
    Game game;
    const WeakRef<CurrencyUI> bar = CurrencyUI::showInNode(game.scene());
    game.seconds(1);
    bar->bezierActionGold({300, 100});
    // The flight takes about a second: at 0.86 the coin is close to the bar, and 0.2 seconds later
    // it has gone.
    game.seconds(0.86f);
    EXPECT_LT(drive::middleOf(drive::findImage("coin_icon.png")).distance(bar->getGoldPositionWorldSpace()), 200);
    game.seconds(0.2f);
    EXPECT_FALSE(drive::findImage("coin_icon.png"));

    wallet().updateGold(50, true);
    wallet().updateGold(50, true);
    // The bar goes while its toasts are still waiting, and they must appear without it.
    bar->removeFromParent();
    game.wait("price");
    EXPECT_FALSE(bar);
    game.waitGone("price");
    // The destroyed bar must no longer be listening, or this change would reach freed memory.
    wallet().updateGold(50, true);
}

TEST(PopupCostConfirm, AnswersOnceAndPaysOnlyWhatThePlayerHas) {
    Game game(Save{.coins = 150});
    std::vector<PopupEvent> events;
    const auto ask = [&](Currency currency, int price) {
        // Clearing first keeps the events of one popup apart from those of the one before.
        events.clear();
        PopupCostConfirm::show(currency, price)->setOnPopupEventFuction([&](PopupEvent e) { events.push_back(e); });
        game.waitStill("btn_right");
    };

    ask(Currency::GOLD, 100);
    game.tap("btn_cancel");
    // The cancelled popup is still closing when the other button is tapped; the late answer may
    // neither pay nor be reported.
    game.tap("btn_right");
    game.waitGone("PopupCostConfirm");
    EXPECT_THAT(events, ElementsAre(CANCEL, CLOSED));

    ask(Currency::GOLD, 100);
    game.tap("btn_right");
    game.tap("btn_cancel");
    game.waitGone("PopupCostConfirm");
    EXPECT_THAT(events, ElementsAre(CONFIRM, CLOSED));
    EXPECT_EQ(game.coins(), 50);

    ask(Currency::DIAMOND, 1);
    EXPECT_TRUE(drive::findImage("jewel.png"));
    game.tap("btn_right");
    expectMessage(game, kNotEnoughDiamonds);
    // The refused payment leaves the popup open and unanswered. A touch beside it closes it, and
    // the caller hears CLOSED without CANCEL or CONFIRM.
    game.tap(kCorner);
    game.waitGone("PopupCostConfirm");
    EXPECT_THAT(events, ElementsAre(CLOSED));
}

TEST(PopupCostConfirm, AFreeOfferIsRefusedQuietlyAndOnlyAListenerHearsThePayment) {
    Game game(Save{.coins = 150});
    PopupCostConfirm::show(Currency::GOLD, 0);
    game.waitStill("btn_right");
    // The wallet refuses a change of zero silently, so the popup just stays. The refusal does not
    // use up the answer, and cancelling still works.
    game.tap("btn_right");
    game.seconds(1);
    EXPECT_FALSE(drive::find("PopupMessage"));
    EXPECT_TRUE(drive::find("PopupCostConfirm"));
    game.tap("btn_right");
    game.tap("btn_cancel");
    game.waitGone("PopupCostConfirm");
    EXPECT_EQ(game.coins(), 150);

    for (const bool listening : {false, true}) {
        // Takes away earlier sounds, so the count below covers this one payment.
        heard("pay_to_unlock.mp3");
        PopupCostConfirm* popup = PopupCostConfirm::show(Currency::GOLD, 50);
        if (listening) popup->setOnPopupEventFuction([](PopupEvent) {});
        game.waitStill("btn_right");
        game.tap("btn_right");
        game.waitGone("PopupCostConfirm");
        EXPECT_EQ(heard("pay_to_unlock.mp3"), listening ? 1 : 0);
    }
    // Both rounds paid 50, with and without a listener; the listener makes a difference to the
    // sound alone.
    EXPECT_EQ(game.coins(), 50);
}

TEST(PopupMessage, OKClosesItOnceAndTheCallerHearsOnlyTheClosing) {
    Game game;
    std::vector<PopupEvent> events;
    PopupMessage::show("Hello", [&](PopupEvent event) { events.push_back(event); });
    game.waitStill("btn_ok");
    heard("button2.mp3");
    game.tap("btn_ok");
    game.tap("btn_ok");
    game.waitGone("PopupMessage");
    EXPECT_THAT(events, ElementsAre(CLOSED));
    EXPECT_EQ(heard("button2.mp3"), 1);
}

TEST(ExchangePopup, AsksForWholeDiamondsThatCoverTheShortfall) {
    Game game(Save{.coins = 100, .diamonds = 9});
    // One diamond buys 60 coins and the number is rounded up: a shortfall of 60 still costs one,
    // 61 costs two and brings 120. The balances carry over between rounds, from 100 to 160, 220
    // and 340.
    for (const auto& [shortfall, diamonds] : {std::pair{30, 1}, {60, 1}, {61, 2}}) {
        const auto coinsBefore = game.coins(), diamondsBefore = game.diamonds();
        int closings = 0;
        // Two requests in a row must open one popup, or the exchange would be made twice and two
        // closings counted.
        for (int twice = 0; twice < 2; ++twice)
            ExchangePopup::show(
                coinsBefore + shortfall, [&] { ++closings; }, true);
        game.waitStill("btn_ok");
        EXPECT_EQ(game.text("number_coin"), std::to_string(60 * diamonds));
        game.tap("btn_ok");
        game.tap("btn_ok");
        game.waitGone("ExchangePopup");
        EXPECT_EQ(game.diamonds(), diamondsBefore - diamonds) << shortfall;
        EXPECT_EQ(game.coins(), coinsBefore + 60 * diamonds) << shortfall;
        EXPECT_EQ(closings, 1);
    }
}

TEST(ExchangePopup, SwapsNothingWithoutNeedMeansOrConsent) {
    Game game(Save{.coins = 500, .diamonds = 2});
    // With true the amount is a price that is compared with the balance. 500 coins cover both
    // prices, so no popup opens.
    for (const int price : {500, 100}) ExchangePopup::show(price, {}, true);
    ExchangePopup::show(0, {}, false);
    EXPECT_EQ(game.scene()->getChildrenCount(), 0u);

    // With false the amount itself is to be exchanged: 121 coins need three diamonds and there are
    // two. With true, 621 against 500 coins leaves the same shortfall of 121, but the message
    // speaks of coins.
    ExchangePopup::show(121, {}, false);
    expectMessage(game, kNotEnoughDiamonds);
    ExchangePopup::show(621, {}, true);
    expectMessage(game, kNotEnoughCoins);

    CurrencyUI::showInNode(game.scene());
    game.tapWhenStill("btn_plus_coin");
    game.tapWhenStill("btn_cancel");
    // The popup has been cancelled and is closing, so this OK must not exchange anything.
    game.tap("btn_ok");
    game.waitGone("ExchangePopup");
    EXPECT_EQ(game.coins(), 500);
    EXPECT_EQ(game.diamonds(), 2);
}

TEST(PopupLevelUp, ShowsTheNewLevelAndClosesOnlyOnceItIsIn) {
    Game game(Save{.hearts = 1000});
    PopupLevelUp::showInParent(game.scene());
    // Touched while the page is still coming in, which must be ignored; the texts below are read
    // from the page that stayed open.
    game.tap(kCorner);
    game.seconds(2);
    // 1000 hearts are exactly enough for the fourth star. The page names that level, the next one,
    // 5, and the 30% on prices.
    EXPECT_EQ(game.text("Text_title"), "4" + localized(10800003));
    EXPECT_THAT(game.text("Text_condition_1"), testing::HasSubstr("5"));
    EXPECT_EQ(game.text("Text_condition_2"), localized(10800002) + "30%");
    EXPECT_TRUE(drive::findImage("class_3.png") && drive::findImage("class_4.png"));
    game.tap("class_2_1");
    game.waitGone("PopupLevelUp");

    LevelManager::getInstance()->addHearts(5000);
    PopupLevelUp::showInParent(game.scene());
    game.seconds(1);
    // With 6000 hearts the seventh and last star is reached, so the page must not promise an
    // eighth.
    EXPECT_THAT(game.text("Text_condition_1"), testing::Not(testing::HasSubstr("8")));
}

TEST(PopupHintMessage, AnyTouchClosesItEvenWhileItComesIn) {
    Game game;
    PopupHintMessage::show("Hello");
    // Three frames in, the hint is still moving. Unlike the level page it already accepts a touch,
    // and one on its own text is enough to close it.
    game.frames(3);
    EXPECT_EQ(game.text("Text_1"), "Hello");
    game.tap("Text_1");
    game.waitGone("PopupHintMessage");
}
