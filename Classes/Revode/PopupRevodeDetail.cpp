/*
 * Fills a page about the shop's progress once, in init, from the level and daily task managers.
 * The values are not refreshed while the page is open. Stars and progress bar both start from the
 * current star level, and the close button dismisses the page.
 */
#include "Classes/Revode/PopupRevodeDetail.h"

#include <algorithm>

#include "Classes/GameData/LevelManager.h"
#include "Classes/GameData/LevelTexts.h"
#include "Classes/KivraFramework/BVAudioUtil.h"
#include "Classes/Revode/DailyTaskController.h"
#include "Engine/render/Sprite.h"
#include "Engine/ui/LoadingBar.h"
#include "Engine/ui/Text.h"

using namespace engine;

namespace {

// Each level has the same share of the bar, however many hearts it spans.
constexpr float kSharePerLevel = 0.1667f;
constexpr float kMarkerY = -12.15f;

}  // namespace

bool PopupRevodeDetail::init() {
    if (!initWithCSBFile("csb/cakestore_details.csb") || !rootNode) return false;

    view<ui::Text>("Text_1_2")->setString(std::to_string(DailyTaskController::getInstance()->getDayCount()));
    view<ui::Text>("Text_1_0")->setString(levelTexts::title());
    view<Sprite>("class_icon")->setTexture(levelTexts::badgeImage(LevelManager::getInstance()->getStarLevel()));
    showStars();
    showProgress();
    view<ui::Text>("Text_1")->setString(levelTexts::nextGoal());
    view<ui::Text>("Text_2")->setString(levelTexts::priceBonus());

    view<ui::Widget>("btn_close")->addClickEventListener([this](Ref* sender) { onBtnClicked(sender); });
    playButtonSound();
    play("in");
    return true;
}

void PopupRevodeDetail::showStars() {
    // Starts at 2 because the first level needs no star on the bar. At level 3, stars 2 and 3 are
    // lit, while the number of hearts is written under lit and unlit ones alike.
    for (int level = 2; level <= LevelManager::kTopLevel; ++level) {
        Node* star = view("star_" + std::to_string(level));
        star->findByName("satr")->setVisible(level <= LevelManager::getInstance()->getStarLevel());
        star->find<ui::Text>("number")->setString(std::to_string(LevelManager::getHeartsByStars(level)));
    }
}

void PopupRevodeDetail::showProgress() {
    const LevelManager* levels = LevelManager::getInstance();
    // Level 3 at 50 percent counts as 2 + 0.5 = 2.5 levels, a share of about 0.417.
    const float levelsDone = levels->getStarLevel() - 1 + levels->getLevelPercent() / 100;
    // Six levels times 0.1667 gives 1.0002, so the cap keeps the bar and its marker from passing
    // the end.
    const float share = std::min(1.f, levelsDone * kSharePerLevel);

    auto* bar = view<ui::LoadingBar>("LoadingBar_1");
    bar->setPercent(share * 100);
    Node* marker = view("at");
    // The marker uses the same share as the fill: on a bar 600 wide, a share of 0.5 puts it at x =
    // 300.
    marker->setPosition(bar->getContentSize().width * share, kMarkerY);
    marker->find<ui::Text>("number")->setString(std::to_string(levels->getHearts()));
}

void PopupRevodeDetail::onBtnClicked(Ref*) {
    playButtonSound();
    dismiss();
}
