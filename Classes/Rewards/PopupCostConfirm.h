#pragma once

#include "Classes/GameData/CurrencyManager.h"
#include "Classes/KivraFramework/PopupBase.h"

// Asks before a purchase, and pays. The event callback hears CONFIRM once the price is paid, or CANCEL; then CLOSED.
class PopupCostConfirm : public PopupBase {
public:
    // Null while another is open: two fingers can press an offer each, and nothing may be paid for twice.
    static PopupCostConfirm* show(Currency currency, std::int64_t price);
    bool init(Currency currency, std::int64_t price);

private:
    using PopupBase::init;

    void onBtnClicked(engine::Ref* sender);

    Currency currency = Currency::GOLD;
    std::int64_t price = 0;
};
