/*
 * Holds both balances in memory, loaded from Settings when the object is built. updateCurrency is
 * the way they change: it tries the sum, refuses a shortage, and otherwise stores, notifies and
 * saves in that order. The shortage messages are remembered apart from the balances, one for each
 * currency, so that they can be withdrawn later.
 */
#include "Classes/GameData/CurrencyManager.h"

#include <algorithm>

#include "Classes/KivraFramework/LocalizedText.h"
#include "Classes/KivraFramework/PopupMessage.h"
#include "Classes/KivraFramework/Util/Saturate.h"
#include "Engine/core/Log.h"
#include "Engine/storage/Settings.h"

using namespace engine;

namespace {

constexpr const char* kGoldKey = "key_gold_number";
constexpr const char* kDiamondKey = "key_diamond_number";
constexpr int kNotEnoughCoins = 10700001;
constexpr int kNotEnoughDiamonds = 10700002;

// A damaged save could hold a debt, under which every smaller earning would be refused.
std::int64_t loadBalance(const char* key, std::int64_t atFirst) {
    return std::max<std::int64_t>(0, Settings::getInstance()->getInt64(key, atFirst));
}

// Returned by reference, so that showShortage can put a new message in the slot. The slot is weak
// and does not keep a closed message alive.
WeakRef<PopupMessage>& shortageMessage(Currency kind) {
    static WeakRef<PopupMessage> ofCoins, ofDiamonds;
    return kind == Currency::GOLD ? ofCoins : ofDiamonds;
}

}  // namespace

// A new player starts with 100 coins and no diamonds.
CurrencyManager::CurrencyManager() : gold(loadBalance(kGoldKey, 100)), diamonds(loadBalance(kDiamondKey, 0)) {}

bool CurrencyManager::updateCurrency(Currency kind, std::int64_t amount, bool showTip) {
    if (amount == 0) return false;
    const bool isGold = kind == Currency::GOLD;
    std::int64_t& balance = isGold ? gold : diamonds;
    // Tried out before it is stored: 30 coins and -50 give -20, which is refused, and the 30 stay.
    // Saturating keeps a huge earning from wrapping below 0 and being taken for a shortage.
    const std::int64_t result = saturatingAdd(balance, amount);
    if (result < 0) {
        if (!isGold) logInfo("not enough diamond");
        if (showTip || !isGold) showShortage(kind);
        return false;
    }
    balance = result;
    notify(nullptr);
    // `balance` refers to the member itself, so if an observer has just changed it again, the
    // latest value is saved.
    updateLocal(isGold ? kGoldKey : kDiamondKey, balance);
    return true;
}

void CurrencyManager::showShortage(Currency kind) {
    WeakRef<PopupMessage>& message = shortageMessage(kind);
    // A message that exists but has left the scene does not count, and is replaced below.
    if (message && message->isRunning()) return;
    const std::string text = localized(kind == Currency::GOLD ? kNotEnoughCoins : kNotEnoughDiamonds);
    message = PopupMessage::showOnTop(make<PopupMessage>(text, nullptr));
}

void CurrencyManager::withdrawShortage(Currency kind) {
    if (PopupMessage* message = shortageMessage(kind)) message->removeFromParent();
}

void CurrencyManager::updateLocal(const char* key, std::int64_t value) {
    Settings::getInstance()->setInt64(key, value);
}
