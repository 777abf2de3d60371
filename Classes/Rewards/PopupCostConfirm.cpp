/*
 * Shows a price with its currency icon and turns the player's tap into either a cancel or a
 * payment. show() admits one open popup at a time, init() fills the layout and tags its two
 * buttons, and onBtnClicked() tells them apart by these tags. The price is taken before the
 * callback hears CONFIRM.
 */
#include "Classes/Rewards/PopupCostConfirm.h"

#include "Classes/KivraFramework/BVAudioUtil.h"
#include "Engine/render/Sprite.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/Text.h"

using namespace engine;

namespace {
constexpr int kCancelTag = 0;
constexpr int kConfirmTag = 1;

// A weak reference, so it does not keep a closed popup alive.
WeakRef<PopupCostConfirm> latest;
}  // namespace

PopupCostConfirm* PopupCostConfirm::show(Currency currency, std::int64_t price) {
    if (latest && latest->isRunning()) return nullptr;
    return latest = showOnTop(make<PopupCostConfirm>(currency, price));
}

bool PopupCostConfirm::init(Currency kind, std::int64_t amount) {
    if (!initWithCSBFile("csb/public_popup_purchase.csb") || !rootNode) return false;

    currency = kind;
    price = amount;
    for (const auto& [name, tag] : {std::pair{"btn_right", kConfirmTag}, {"btn_cancel", kCancelTag}}) {
        auto* button = view<ui::Button>(name);
        button->setTag(tag);
        button->addClickEventListener([this](Ref* sender) { onBtnClicked(sender); });
    }
    view<ui::Text>("price")->setString(std::to_string(price));
    view<Sprite>("coin_4")->setTexture(currencyIcon(currency));
    play("in");
    playButtonSound();
    return true;
}

void PopupCostConfirm::onBtnClicked(Ref* sender) {
    // Each tap disables just its own button, so this stops the other one while the popup is
    // leaving.
    if (dismissing) return;
    auto* button = static_cast<ui::Button*>(sender);
    button->setTouchEnabled(false);

    if (button->getTag() == kCancelTag) {
        playButtonSound();
        dismiss();
        fire(eventCallback, PopupEvent::CANCEL);
    } else if (CurrencyManager::getInstance()->updateCurrency(currency, -price, true)) {
        // Without a callback the payment makes no sound here.
        if (eventCallback) playSound("sounds/ui/pay_to_unlock.mp3");
        fire(eventCallback, PopupEvent::CONFIRM);
        dismiss();
    }
}
