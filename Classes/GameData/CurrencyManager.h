#pragma once

#include <cstdint>

#include "Classes/KivraFramework/SingleTon.h"
#include "Classes/KivraFramework/ZRObservable.h"

enum class Currency { GOLD, DIAMOND };

constexpr const char* currencyIcon(Currency kind) {
    return kind == Currency::GOLD ? "ui_public/public/icon/coin.png" : "ui_public/public/icon/jewel.png";
}

// The player's coins and diamonds. Observers hear of every accepted change.
class CurrencyManager : public SingleTon<CurrencyManager>, public ZRObservable {
public:
    std::int64_t getGold() const { return gold; }
    std::int64_t getDiamond() const { return diamonds; }
    std::int64_t getCurrency(Currency kind) const { return kind == Currency::GOLD ? gold : diamonds; }

    // Adds a signed amount. False, with nothing changed, for 0 and for more than the player has. A shortage of coins
    // is shown to the player if `showTip` asks for it, a shortage of diamonds always.
    bool updateCurrency(Currency kind, std::int64_t amount, bool showTip);
    bool updateGold(std::int64_t amount, bool showTip) { return updateCurrency(Currency::GOLD, amount, showTip); }
    bool updateDiamond(std::int64_t amount, bool showTip) { return updateCurrency(Currency::DIAMOND, amount, showTip); }

    // Tells the player that there is not enough, unless that is on the screen already; and takes it back.
    static void showShortage(Currency kind);
    static void withdrawShortage(Currency kind);

private:
    friend class SingleTon<CurrencyManager>;
    CurrencyManager();

    static void updateLocal(const char* key, std::int64_t value);

    std::int64_t gold;
    std::int64_t diamonds;
};
