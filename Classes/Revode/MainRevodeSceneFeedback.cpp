// How the shop answers the player's progress: with coins, hearts, the star bar and new cakes.
#include "Classes/GameData/CakeDataManager.h"
#include "Classes/GameData/LevelManager.h"
#include "Classes/KivraFramework/BVAudioUtil.h"
#include "Classes/KivraFramework/Screen.h"
#include "Classes/KivraFramework/Util/CSUtil.h"
#include "Classes/KivraFramework/Util/UIHelper.h"
#include "Classes/Revode/MainRevodeScene.h"
#include "Classes/Rewards/CurrencyUI.h"
#include "Engine/layout/ActionTimeline.h"
#include "Engine/render/Sprite.h"
#include "Engine/ui/LoadingBar.h"
#include "Engine/ui/Text.h"

using namespace engine;

namespace {

// On the counter, from the middle of the screen.
constexpr Vec2 kBagPlace{140, 93};
constexpr int kBagZ = 15;
constexpr float kBagSeconds = 2;

}  // namespace

// The coins are credited before the bag is built, so a missing layout costs the player the
// animation but not the money.
void MainRevodeScene::showCoinAnimation(long gold) {
    CurrencyManager::getInstance()->updateGold(gold, true);

    Node* bag = CSUtil::createNode("csb/lobby_coin.csb");
    if (!bag) return;
    bag->setPosition(kivraFramework::SCREEN_SIZE.middle() + kBagPlace);
    addChild(bag, kBagZ);
    playSound("sounds/ui/coin_in_bag.mp3");
    CSUtil::createActionTimeLine(bag)->play("in");

    // The bag's mouth is measured now and kept by value for the flight of coins two seconds later.
    const auto empty = [this, bag, mouth = bag->findByName("Panel_1")->getWorldPosition()] {
        if (m_currencyUI) m_currencyUI->bezierActionGold(mouth);
        bag->removeFromParent();
    };
    // The bag carries its own timer, so each bag is emptied and removed by itself.
    bag->scheduleOnce(empty, kBagSeconds, "coinRoot");
}

void MainRevodeScene::showHeartAddedHint(long hearts) {
    UIHelper::showCurrencyHint(this, "ui_public/public/icon/love.png", hearts);
}

void MainRevodeScene::updateStarLevelProgress() {
    m_starLevelBar->setPercent(LevelManager::getInstance()->getLevelPercent());
}

// Handles one cake per call. Closing its popup calls this again, and the chain ends when no cake
// is available. The cake is unlocked and researched before the popup is built, so it is granted
// even if the popup cannot be shown.
void MainRevodeScene::checkNewCakeUnlock() {
    CakeDataInfo* cake = CakeDataManager::getInstance()->getResearchAvailableCakeInfo();
    if (!cake) return;
    cake->unlock();
    cake->research();

    m_newCakeNode = showOnTop(CSUtil::createNode("makecake_newcake.csb"));
    if (!m_newCakeNode) return;
    m_newCakeNode->setName("newCake");
    m_newCakeNode->find<ui::Widget>("btn_complete")
        ->addTouchEventListener(
            guarded(this, [this](Ref* sender, TouchEventType type) { onNewCakeBtnClicked(sender, type); }));
    const std::string id = std::to_string(cake->get_cakeID());
    // Without a picture there is no label to fill, so the name is left out as well.
    if (Sprite* picture = CSUtil::fillSlot(m_newCakeNode->findByName("container"), "cake", cake->get_cakeIcon(), id))
        picture->find<ui::Text>("name")->setString(cake->get_name());

    m_newCakeTimeline = CSUtil::createActionTimeLine(m_newCakeNode);
    m_newCakeTimeline->playThen("in", [this] { m_newCakeTimeline->play("standby", true); });
    playSound("sounds/ui/title_button.mp3");
}

void MainRevodeScene::onNewCakeBtnClicked(Ref*, TouchEventType type) {
    // A touch reports several phases, and acting on the last alone closes the popup once per tap.
    if (type != TouchEventType::Ended) return;
    m_newCakeTimeline->playThen("out", [this] {
        // The member is cleared before the next check, which may store the following cake's popup
        // in it.
        std::exchange(m_newCakeNode, nullptr)->removeFromParent();
        checkNewCakeUnlock();
    });
    playSound("sounds/ui/pay_to_unlock.mp3");
}
