/*
 * Fills the calendar from the bonus manager and turns a tap on the claim button into a reward. The
 * manager holds the claim state: the cells are drawn from it once, in init, and not again after a
 * claim, because either button dismisses the layer. Money is paid inside the manager's claim,
 * while decorations and cakes are drawn and handed over here afterwards, so the claim has to
 * succeed first.
 */
#include "Classes/Rewards/DailyBonus/DailyBonusLayer.h"

#include "Classes/GameData/CakeDataManager.h"
#include "Classes/GameData/DecorateDataManager.h"
#include "Classes/KivraFramework/BVAudioUtil.h"
#include "Classes/KivraFramework/CrossPlatformAPI/ads/BVAdsManager.h"
#include "Classes/KivraFramework/Util/UIHelper.h"
#include "Classes/Rewards/DailyBonus/DailyBonusManager.h"
#include "Engine/render/Sprite.h"
#include "Engine/skeleton/SkeletonAnimation.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/Text.h"

using namespace engine;

namespace {

constexpr int kDaysShown = 7;
constexpr float kAdPercent = 50;
// From the middle of his panel's bottom edge.
constexpr Vec2 kOldManOffset{-10, -120};

DailyBonusManager& bonuses() { return *DailyBonusManager::getInstance(); }

// The layout's own picture is that of coins.
void showKind(Sprite* icon, int type) {
    if (type == BonusBase::kDecorations) {
        icon->setTexture("ui_public/public/get/random_deco_icon.png");
    } else if (type == BonusBase::kBakedCakes) {
        icon->setTexture("ui_public/public/get/random_cake_icon.png");
    } else if (type == BonusBase::kDiamonds) {
        icon->setTexture("ui_public/store/icon_1.png");
        icon->setScale(1);
    }
}

}  // namespace

void DailyBonusLayer::show(BONUS_SHOW_TYPE type) {
    if (type == BONUS_SHOW_TYPE::BUTTON || bonuses().isBonusTime()) showOnTop(make<DailyBonusLayer>());
}

bool DailyBonusLayer::init() {
    // Not PopupBase's loader, which would let a touch outside close the calendar.
    if (!StudioLayer::initWithCSBFile("csb/daily_bonus.csb") || !rootNode) return false;

    for (int index = 0; index < kDaysShown; ++index) showDay(index);
    for (const char* name : {"btn_get", "btn_close"})
        view<ui::Button>(name)->addClickEventListener([this](Ref* sender) { onButtonClicked(sender); });
    const bool due = bonuses().isBonusTime();
    view("btn_get")->setVisible(due);
    view("already_icon")->setVisible(!due);

    play("in");
    playButtonSound();
    showOldMan();
    return true;
}

void DailyBonusLayer::showDay(int index) {
    // Cells are named from 1 and rows count from 0, so index 0 fills day_1 and index 6 fills
    // day_7.
    Node* cell = view("day_" + std::to_string(index + 1));
    BonusBase* bonus = bonuses().getBonusCfgByDay(index);
    // A table shorter than the week leaves its last cells hidden: with 5 rows, day_6 and day_7 go.
    if (!bonus) return cell->setVisible(false);

    const int today = bonuses().getTodayIndex();
    cell->findByName("today")->setVisible(index == today);
    // Today's cell gets its mark only after the claim. With 7 rows and 2 claims made, a due day
    // has today at 2 and marks cells 0 and 1; after the claim today is still 2, and cell 2 is
    // marked as well.
    cell->findByName("day_p")->setVisible(index < today || (index == today && !bonuses().isBonusTime()));
    showKind(cell->find<Sprite>("coin_icon"), bonus->getBonusType());
    cell->find<ui::Text>("txt_price")->setString(std::to_string(bonus->getBonusQTY()));
}

void DailyBonusLayer::showOldMan() {
    auto* figure = SkeletonAnimation::create("spine/home_oldman.json", "spine/home_oldman.atlas");
    if (!figure) return;
    Node* panel = view("Panel_model");
    panel->addChild(figure);
    figure->setPosition(Vec2{panel->getContentSize().width / 2, 0} + kOldManOffset);
    figure->addAnimation(0, "animation", true);
}

void DailyBonusLayer::onButtonClicked(Ref* sender) {
    auto* button = static_cast<ui::Button*>(sender);
    button->setTouchEnabled(false);
    if (button->getName() == "btn_close") {
        playButtonSound();
        dismiss();
        BVAdsManager::getInstance()->showFullAdsWithProbability(kAdPercent);
    } else if (button->getName() == "btn_get") {
        claim();
        dismiss();
    }
}

void DailyBonusLayer::claim() {
    // Another calendar may have been open beside this one, and claimed first.
    if (!bonuses().rewardTodayBonus()) return;
    playSound("sounds/ui/pay_to_unlock.mp3");

    // The claim has already raised the count, but getTodayIndex steps back by one once nothing is
    // due, so this is still the row just claimed.
    BonusBase* bonus = bonuses().getTodayBonusCfg();
    // Kept in a variable because a second call would draw another item, and the hint must show the
    // one that was given.
    const int id = bonus->getBonusId();
    const int quantity = bonus->getBonusQTY();
    if (id == 0) return;
    if (bonus->getBonusType() == BonusBase::kDecorations) {
        DecorateDataManager* decorations = DecorateDataManager::getInstance();
        decorations->updateCurrentDecorateItemCount(id, quantity);
        UIHelper::showGetHint(decorations->getDecorateItemIcon(id), quantity);
    } else if (bonus->getBonusType() == BonusBase::kBakedCakes) {
        CakeDataManager::getInstance()->changeCakeEmbryoNum(id, quantity);
        UIHelper::showGetHint(CakeDataInfo::lobbyIcon(id), quantity);
    }
}
