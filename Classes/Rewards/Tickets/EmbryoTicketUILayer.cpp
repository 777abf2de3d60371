/*
 * Puts the ticket button on a screen and opens the popup that fits the tap: the claim for btn_get,
 * the ticket popup otherwise. The base view keeps it up to date, and a changed count is also
 * passed on to the owner's callback.
 */
#include "Classes/Rewards/Tickets/EmbryoTicketUILayer.h"

#include "Classes/KivraFramework/BVAudioUtil.h"
#include "Classes/Rewards/Tickets/EmbryoTicketLayer.h"
#include "Classes/Rewards/Tickets/EmbryoTicketTipsLayer.h"

using namespace engine;

EmbryoTicketUILayer* EmbryoTicketUILayer::showInNode(Node* parent, std::function<void()> onChange) {
    constexpr int kZOrder = 200;
    auto* layer = make<EmbryoTicketUILayer>(std::move(onChange));
    // Unlike the popups, this does not replace a null parent with the running scene.
    parent->addChild(layer, kZOrder);
    return layer;
}

bool EmbryoTicketUILayer::init(std::function<void()> onChange) {
    if (!initWithCSBFile("btn_certificate.csb") || !rootNode) return false;

    changeCallback = std::move(onChange);
    setClickForBtns(rootNode);
    return true;
}

void EmbryoTicketUILayer::onEnter() {
    EmbryoTicketView::onEnter();
    // "standby" moves only the claim button, so it is seen exactly while a claim is ready.
    playThen("in", [this] { play("standby", true); });
}

void EmbryoTicketUILayer::onEmbryoTicketNumberChanged() {
    // This override takes the place of the base's redraw, so it must redraw too.
    updateUI();
    fire(changeCallback);
}

void EmbryoTicketUILayer::onButtonTapped(Node* button) {
    if (button->getName() == "btn_get") {
        EmbryoTicketTipsLayer::showInNode(nullptr);
    } else {
        EmbryoTicketLayer::show(nullptr);
    }
    playButtonSound();
}
