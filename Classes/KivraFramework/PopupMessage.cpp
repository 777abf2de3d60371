/*
 * Fills the shared popup layout with a text, shows its single-button variant and hides the other.
 * Pressing OK starts the closing animation, and the callback runs when that ends.
 */
#include "Classes/KivraFramework/PopupMessage.h"

#include "Classes/KivraFramework/BVAudioUtil.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/Text.h"

using namespace engine;

void PopupMessage::show(const std::string& text, const EventCallback& callback) {
    showOnTop(make<PopupMessage>(text, callback));
}

bool PopupMessage::init(const std::string& text, const EventCallback& callback) {
    // A missing layout file still counts as success in the base class, so rootNode is tested
    // separately before its nodes are used.
    if (!initWithCSBFile("csb/public_popup.csb") || !rootNode) return false;

    view<ui::Text>("text_content")->setString(text);
    view("container_multi")->setVisible(false);
    Node* buttons = view("container_single");
    buttons->setVisible(true);
    buttons->find<ui::Button>("btn_ok")->addClickEventListener([this](Ref* sender) { onBtnClicked(sender); });
    setOnPopupEventFuction(callback);
    play("in");
    return true;
}

void PopupMessage::onBtnClicked(Ref* sender) {
    // A second tap would start "out" again and delay the close.
    static_cast<ui::Button*>(sender)->setTouchEnabled(false);
    playButtonSound();
    dismiss();
}
