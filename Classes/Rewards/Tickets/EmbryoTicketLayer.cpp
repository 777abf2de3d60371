/*
 * Shows the player's ticket counts in a layer that closes on any of its buttons or the back key.
 * The base view calls for the texts through updateUI(), and "btn_get" opens the tips layer before
 * this one leaves. showGetAnimation() stands apart: it puts up a panel of its own that plays once
 * and removes itself.
 */
#include "Classes/Rewards/Tickets/EmbryoTicketLayer.h"

#include <utility>

#include "Classes/KivraFramework/BVAudioUtil.h"
#include "Classes/KivraFramework/CrossPlatformAPI/analytics/BVAnalysis.h"
#include "Classes/KivraFramework/LocalizedText.h"
#include "Classes/KivraFramework/Util/StringHelper.h"
#include "Classes/Rewards/Tickets/EmbryoTicketTipsLayer.h"
#include "Engine/layout/ActionTimeline.h"
#include "Engine/render/Sprite.h"
#include "Engine/scene/Director.h"
#include "Engine/ui/Text.h"

using namespace engine;

void EmbryoTicketLayer::show(Node* parent) {
    // Ten below the top order, so that popups added at the top cover this layer.
    constexpr int kUnderPopups = kTopZOrder - 10;
    // Without a parent the running scene is used; if there is none either, nothing is shown.
    if (!parent) parent = Director::getInstance()->getRunningScene();
    if (parent) parent->addChild(make<EmbryoTicketLayer>(), kUnderPopups);
}

bool EmbryoTicketLayer::init() {
    if (!initWithCSBFile("certificate_get.csb") || !rootNode) return false;
    setClickForBtns(rootNode);
    return true;
}

void EmbryoTicketLayer::onEnter() {
    EmbryoTicketView::onEnter();
    play("in");
    playSound("sounds/ui/bt_pop.mp3");
    BVAnalysis::getInstance()->sendEvent("cake_coupon_imp", "");
}

void EmbryoTicketLayer::updateUI() {
    constexpr int kExplanation = 10700020;
    EmbryoTicketView::updateUI();
    const auto* tickets = EmbryoTicketManager::getInstance();
    view<ui::Text>("txt_number")->setString(std::to_string(tickets->getCurrentTicketCount()));
    // The localized sentence has a blank, which takes the number of ready tickets.
    view<ui::Text>("txt_3")->setString(
        StringHelper::fillBlank(localized(kExplanation), tickets->getReadyTicketCount()));
}

void EmbryoTicketLayer::onButtonTapped(Node* button) {
    if (button->getName() == "btn_get") {
        EmbryoTicketTipsLayer::showInNode(nullptr);
    } else {
        playSound("sounds/ui/bt_pop.mp3");
    }
    closeEmbryoTicketLayer();
}

bool EmbryoTicketLayer::onBackKeyDown() {
    closeEmbryoTicketLayer();
    // Reports the key as handled.
    return true;
}

void EmbryoTicketLayer::closeEmbryoTicketLayer() { playOutAndRemove(); }

void EmbryoTicketLayer::showGetAnimation(int count, const std::string& icon) {
    Node* panel = showOnTop(CSUtil::createNode("get.csb"));
    if (!panel) return;

    // This layout also has places for other prizes and a button, none of which is wanted here.
    for (const char* name : {"coin_icon", "icon_embryo", "btn_get"}) panel->findByName(name)->setVisible(false);
    panel->findByName("gain")->setVisible(true);
    // The two pictures exclude each other: an empty icon hides "dress_icon" and leaves the star,
    // while a given icon hides the star and becomes the texture of "dress_icon".
    panel->findByName(icon.empty() ? "dress_icon" : "star")->setVisible(false);
    if (!icon.empty()) panel->find<Sprite>("dress_icon")->setTexture(icon);
    panel->find<ui::Text>("quantity")->setString(std::to_string(count));
    // There is no button to close the panel, so the end of "in" has to remove it.
    CSUtil::createActionTimeLine(panel)->playThen("in", [panel] { panel->removeFromParent(); });
}
