#pragma once

#include "Classes/GameData/CurrencyManager.h"
#include "Classes/KivraFramework/StudioLayer.h"
#include "Classes/KivraFramework/ZRObserver.h"

namespace engine::ui {
class Text;
}

// The bar of coins and diamonds. When a balance changes, its number rolls to the new value and a toast tells by how
// much.
class CurrencyUI : public StudioLayer, public ZRObserver {
public:
    // Just under the popups.
    static constexpr int kZOrder = engine::kTopZOrder - 10;

    // The parent must stand at the screen's origin.
    static CurrencyUI* showInNode(engine::Node* parent, int zOrder = kZOrder);
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Shows the balances at once.
    void updateUI();
    void updateUIWithAction();

    // Six icons fly from a world point into the bar. No balance changes.
    void bezierAction(engine::Vec2 from, Currency kind);
    void bezierActionGold(engine::Vec2 from) { bezierAction(from, Currency::GOLD); }
    void bezierActionDiamond(engine::Vec2 from) { bezierAction(from, Currency::DIAMOND); }
    engine::Vec2 getGoldPositionWorldSpace() const { return coins.panel->getWorldPosition(); }
    engine::Vec2 getDiamondPositionWorldSpace() const { return diamonds.panel->getWorldPosition(); }

private:
    struct Counter {
        Currency kind;
        engine::Node* panel = nullptr;
        engine::ui::Text* number = nullptr;
        // The number on screen, and the balance that it is rolling to.
        std::int64_t shown = 0;
        std::int64_t goal = 0;
        // The changes whose toast is waiting its turn, added up.
        std::int64_t untold = 0;

        void show(std::int64_t value);
    };

    using StudioLayer::update;
    void update(ZRObservable*, void*) override { updateUIWithAction(); }
    void onButtonTapped(engine::Node* button) override;

    void calculateDynamicNumberIncrease(Counter& counter);
    void announce(Counter& counter, std::int64_t change);
    void showHint(std::int64_t amount, Currency kind);

    Counter coins{Currency::GOLD};
    Counter diamonds{Currency::DIAMOND};
    // The toasts on screen.
    int hintCount = 0;
};
