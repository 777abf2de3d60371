/*
 * Builds what the order card and the verdict card have in common: the customer's name and figure,
 * typed speech, and a row of pictures. initWithCustomer has to succeed before say or addIcon is
 * called, since both need the loaded layout and npcData. Entry 0 is the cake and entry n is extra
 * n - 1, a numbering that the row's methods share.
 */
#include "Classes/Revode/Orders/OrderCard.h"

#include <fmt/core.h>

#include "Classes/GameData/CakeDataInfo.h"
#include "Classes/GameData/DecorateDataManager.h"
#include "Classes/KivraFramework/Util/Typewriter.h"
#include "Classes/NPC/controller/NPCController.h"
#include "Engine/render/Sprite.h"
#include "Engine/skeleton/SkeletonAnimation.h"
#include "Engine/ui/Text.h"

using namespace engine;

namespace {

constexpr Vec2 kOutOfSight{0, -1000};
constexpr float kFigureScale = 1.7f;
constexpr float kPlacingDelay = 0.05f;
// Tall or short, a customer's head ends this far above the figure's panel.
constexpr float kHeadRoom = 200;

}  // namespace

bool OrderCard::initWithCustomer(NPCData* customer) {
    if (!initWithCSBFile("csb/makecake_order.csb") || !rootNode) return false;
    // Set before showFigure and centreRow, which both read it.
    npcData = customer;
    view<ui::Text>("text_title_0_1")->setString(customer->getDisplayName());
    showFigure();
    centreRow();
    return true;
}

void OrderCard::showFigure() {
    SkeletonAnimation* figure = SkeletonAnimation::create(npcData->getSkeletonFile(), npcData->getAtlasFile());
    // Without a skeleton the card still opens, only with no figure on it.
    if (!figure) return;
    view("Panel_model")->addChild(figure);
    // The figure waits out of sight until place has measured it, so it is not seen jumping into
    // position.
    figure->setPosition(kOutOfSight);
    figure->setScale(kFigureScale);
    figure->addAnimation(0, "idle", true);

    const auto place = [figure] {
        const Size panel = figure->getParent()->getContentSize();
        // In a panel 500 high, a figure 600 high gets y = 100 and one 700 high gets y = 0.
        // Measured from their origins, both end at 700.
        figure->setPosition(panel.width / 2, panel.height - figure->getBoundingBox().size.height + kHeadRoom);
    };
    scheduleOnce(place, kPlacingDelay, "keke");
}

void OrderCard::say(int topic) {
    typeTextAnimation(view<ui::Text>("text_title_0_0"),
                      NPCController::getInstance()->getNPCConversation(npcData->getId(), topic));
}

void OrderCard::typeTextAnimation(ui::Text* label, const std::string& text) {
    typeText(this, "typing", label, text, typingPosition);
}

Node* OrderCard::findAnchor(std::size_t entry) const {
    // Names in the layout count from one, so entry 0 sits at "icon1".
    return view("Panel_icon")->findByName(fmt::format("icon{}", entry + 1));
}

void OrderCard::centreRow() {
    // Moves the row so that the middle of its used places falls on its parent's x = 0. With the
    // first at 100 and the last at 300, the row goes to -200. If the last entry has no place, the
    // row stays put.
    if (const Node* last = findAnchor(countEntries() - 1))
        view("Panel_icon")->setPositionX(-(findAnchor(0)->getPositionX() + last->getPositionX()) / 2);
}

Node* OrderCard::addIcon(std::size_t entry, float scale) {
    const Node* anchor = findAnchor(entry);
    Node* icon = anchor ? CSUtil::createNode("csb/makecake_order_icon.csb") : nullptr;
    if (!icon) return nullptr;

    const TaskData* order = npcData->getTask();
    // The cake takes entry 0, so entry 1 reads extras[0].
    icon->find<Sprite>("icon")->setTexture(
        entry == 0 ? CakeDataInfo::lobbyIcon(order->getCakeId())
                   : DecorateDataManager::getInstance()->getDecorateItemIcon(order->getExtras()[entry - 1]));
    icon->setScale(scale);
    icon->setPosition(anchor->getPosition());

    Node* row = view("Panel_icon");
    row->addChild(icon);
    // Signs are numbered like entries: entry 1 reveals "plus_1". A missing sign is skipped.
    if (Node* sign = row->findByName(fmt::format("plus_{}", entry))) sign->setVisible(true);
    return icon;
}
