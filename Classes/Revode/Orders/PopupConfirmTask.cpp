/*
 * Presents a customer's order and turns the player's answer into either a started order or a
 * closed card. init fills the card, and both buttons lead to onBtnClicked, which picks accept or
 * decline. Accepting hands the wishes to CakeDataManager and then leaves for the decorating scene.
 */
#include "Classes/Revode/Orders/PopupConfirmTask.h"

#include "Classes/GameData/CakeDataManager.h"
#include "Classes/KivraFramework/BVAudioUtil.h"
#include "Classes/KivraFramework/CrossPlatformAPI/ads/BVAdsManager.h"
#include "Classes/Ways.h"
#include "Engine/scene/Director.h"

using namespace engine;

namespace {

// The more an order asks for, the smaller its pictures.
constexpr float kIconScale = 0.82f;
constexpr double kScaleLostPerIcon = 0.1;
constexpr float kIconDrop = 20;
constexpr float kAdPercent = 50;

}  // namespace

bool PopupConfirmTask::init(NPCData* npc) {
    if (!initWithCustomer(npc)) return false;

    say(npc->getTask()->getCakeId());
    for (const char* name : {"btn_right", "btn_close"})
        view<ui::Widget>(name)->addClickEventListener([this](Ref* sender) { onBtnClicked(sender); });
    playButtonSound();
    play("in");

    // A cake alone is one entry and gets 0.72; with two extras there are three entries, and each
    // gets 0.82 - 0.3 = 0.52.
    const auto scale = static_cast<float>(kIconScale - kScaleLostPerIcon * countEntries());
    for (std::size_t entry = 0; entry < countEntries(); ++entry) {
        Node* icon = addIcon(entry, scale);
        if (!icon) continue;
        // addIcon has put the icon exactly on its anchor, so the drop is relative to that place.
        icon->setPositionY(icon->getPositionY() - kIconDrop);
        // The verdict card uses the same icon layout; here nothing has been judged yet, so both
        // marks are hidden.
        for (const char* mark : {"x", "verify"}) icon->findByName(mark)->setVisible(false);
    }
    return true;
}

void PopupConfirmTask::onBtnClicked(Ref* sender) {
    // With several fingers, one frame could otherwise accept two orders.
    if (dismissing || Director::getInstance()->isChangingScene()) return;

    auto* button = static_cast<ui::Widget*>(sender);
    button->setEnabled(false);
    // Whatever is not "btn_close" counts as accepting.
    if (button->getName() == "btn_close") {
        decline();
    } else {
        accept();
    }
}

void PopupConfirmTask::accept() {
    playSound("sounds/ui/got.mp3");
    TaskData* order = npcData->getTask();
    order->setTaskActivate(true);

    auto requirement = std::make_unique<TaskResult>(order->getCakeId(), order->getExtras());
    requirement->npcName = npcData->getName();
    // Ownership passes to the manager, so requirement is empty after this line and its name has to
    // be filled in before.
    CakeDataManager::getInstance()->setCurrentUserRequirement(std::move(requirement));
    ways::toDecoration(order->getCakeId(), true, ways::cut());
}

void PopupConfirmTask::decline() {
    playButtonSound();
    dismiss();
    BVAdsManager::getInstance()->showFullAdsWithProbability(kAdPercent);
}
