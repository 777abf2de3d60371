/*
 * Shows the badges of the previous and the new star level side by side, with the texts for the new
 * one, and reports the level to analytics. The level is read while the popup is built, so it must
 * have been raised by then.
 */
#include "Classes/Rewards/PopupLevelUp.h"

#include "Classes/GameData/LevelManager.h"
#include "Classes/GameData/LevelTexts.h"
#include "Classes/KivraFramework/CrossPlatformAPI/analytics/BVAnalysis.h"
#include "Engine/render/Sprite.h"
#include "Engine/ui/Text.h"

using namespace engine;

void PopupLevelUp::showInParent(Node* parent) {
    if (parent) parent->addChild(make<PopupLevelUp>(), kTopZOrder);
}

bool PopupLevelUp::init() {
    if (!initWithCSBFile("csb/congratulate.csb") || !rootNode) return false;

    const int level = LevelManager::getInstance()->getStarLevel();
    // At level 5 this is the badge of level 4.
    view<Sprite>("class_1_1")->setTexture(levelTexts::badgeImage(level - 1));
    view<Sprite>("class_2_1")->setTexture(levelTexts::badgeImage(level));
    view<ui::Text>("Text_title")->setString(levelTexts::title());
    view<ui::Text>("Text_condition_1")->setString(levelTexts::nextGoal());
    view<ui::Text>("Text_condition_2")->setString(levelTexts::priceBonus());
    // Touches are registered when "in" has ended, so a tap during the entrance cannot close the
    // popup.
    playThen("in", [this] {
        play("standby", true);
        registerTouchEvent();
    });
    BVAnalysis::getInstance()->sendEvent("Level", std::to_string(level));
    return true;
}
