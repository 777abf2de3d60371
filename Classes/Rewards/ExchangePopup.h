#pragma once

#include <cstdint>

#include "Classes/KivraFramework/StudioLayer.h"

// Swaps whole diamonds for coins.
class ExchangePopup : public StudioLayer {
public:
    static constexpr int kCoinsPerDiamond = 60;

    // Offers enough coins for the price or, with `shortfallOnly`, for what the player lacks of it. `onClosed` runs
    // after either button. It is dropped when nothing opens: with no coins to buy, too few diamonds (the player is
    // told), or an exchange open already.
    static void show(int price, std::function<void()> onClosed, bool shortfallOnly);
    // Pays the price in coins, or else tells the player that they are short and offers what is missing.
    static bool payOrOffer(int price, std::function<void()> onClosed = {});
    static ExchangePopup* create(std::int64_t coins, std::function<void()> onClosed);
    bool init(std::int64_t coins, std::function<void()> onClosed);

    void onEnter() override;
    void onExit() override;
    bool onBackKeyDown() override { return false; }

private:
    using StudioLayer::init;

    void updateUI();
    void onButtonTapped(engine::Node* button) override;
    void close();

    std::int64_t diamonds = 0;
    std::function<void()> doneCallback;
};
