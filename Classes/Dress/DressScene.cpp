/*
 * Ties the category tabs, the item list and the figure together. A tab fills shownItems and hands
 * the same list to the select layer, so the number of a tapped cell leads back to its item. An
 * owned item is put on at once; one with a price goes through buyDress and, when the player
 * confirms, onDressBought. The list is built last, since it ends by running the tab handler.
 */
#include "Classes/Dress/DressScene.h"

#include "Classes/Dress/DressSelectLayer.h"
#include "Classes/Dress/Protagonist.h"
#include "Classes/GameData/PropManager.h"
#include "Classes/KivraFramework/BVAudioUtil.h"
#include "Classes/KivraFramework/CrossPlatformAPI/analytics/BVAnalysis.h"
#include "Classes/KivraFramework/LocalizedText.h"
#include "Classes/KivraFramework/PopupHintMessage.h"
#include "Classes/KivraFramework/Screen.h"
#include "Classes/Rewards/CurrencyUI.h"
#include "Classes/Rewards/FreeCoinUILayer.h"
#include "Classes/Rewards/PopupCostConfirm.h"
#include "Classes/Ways.h"
#include "Engine/render/ParticleSystem.h"
#include "Engine/scene/Scene.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/Text.h"

using namespace engine;
using kivraFramework::SCREEN_SIZE;

namespace {

// The burst that greets an item, in the figure's space.
struct MODULEINFO {
    Vec2 offset;
    const char* particleFile;
};
// addParticles picks an entry by indexOfSort without a range check, so the entries must keep that
// order and cover every sort.
constexpr MODULEINFO kBurstsBySort[] = {
    {{50, 520}, "particle/dressup_star_3.plist"}, {{50, 350}, "particle/dress_shirt.plist"},
    {{50, 270}, "particle/star_3.plist"},         {{50, 200}, "particle/dress_dress.plist"},
    {{40, 0}, "particle/dress_bottom.plist"},     {{40, 20}, "particle/dress_bottom.plist"},
    {{50, 550}, "particle/choose_bling.plist"},
};

constexpr Vec2 kFigureFromCentre{-110, -300};
// The counters move into the corner that this screen leaves free, and so clear her hats on a narrow screen.
constexpr float kCountersShift = 76;
constexpr float kListWidth = 200;
constexpr float kListMargins = 40;
constexpr float kHintDelay = 2;
constexpr int kHintText = 10900001;
constexpr float kCurtainSeconds = 1;

}  // namespace

bool DressScene::m_bSession = true;

Scene* DressScene::scene() { return Scene::createWith(create()); }

bool DressScene::init() {
    if (!initWithCSBFile("csb/dress_ui.csb") || !rootNode) return false;
    buildUIview();
    buildModel();
    buildSelectLayer();
    BVAnalysis::getInstance()->sendEvent("dress_click", "");
    return true;
}

void DressScene::buildUIview() {
    setClickForCheckBoxs(rootNode);
    if (Node* counters = CurrencyUI::showInNode(this)) counters->setPositionX(kCountersShift);
    play("in");
    view<ui::Button>("btn_back")->addClickEventListener([this](Ref* sender) { onButtonClick(sender); });
    setBackground("content/public/dress_bg.png");
}

void DressScene::buildModel() {
    figure = Protagonist::create();
    // The screen still opens without a figure; onDressSelected then ignores taps, which is why the
    // steps after it use the figure unchecked.
    if (!figure) return;
    figure->setPosition(SCREEN_SIZE.middle() + kFigureFromCentre);
    addToContentLayer(figure);
}

void DressScene::buildSelectLayer() {
    Node* holder = view("ScrollView_1");
    selectLayer = DressSelectLayer::create({kListWidth, SCREEN_SIZE.height - kListMargins});
    selectLayer->setAnchorPoint({0, 1});
    // The anchor counts for the position only with this flag off. The list then hangs by its top
    // left corner from the holder's top edge.
    selectLayer->setIgnoreAnchorPointForPosition(false);
    selectLayer->setPosition(0, holder->getContentSize().height);
    holder->addChild(selectLayer);

    // Opens the first category as if its tab had been tapped. The handler fills selectLayer, so
    // the layer must exist by now.
    onCheckBoxClick(findTab(SORT::HAIR), CheckBoxEventType::Selected);
    selectLayer->onItemSelected = [this](int index) { onDressSelected(index); };
}

void DressScene::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    FreeCoinUILayer::showInNode(this, "DressScene");
    const auto showHint = [] {
        // The exchange reads the flag and clears it in one step, so the hint shows once in a run.
        // The flag is spent when the timer fires, not when the screen opens.
        if (std::exchange(m_bSession, false)) PopupHintMessage::show(localized(kHintText));
    };
    scheduleOnce(showHint, kHintDelay, "dress");
}

ui::CheckBox* DressScene::findTab(SORT sort) const {
    // A tab's tag is the number of its sort, and the tab handler reads it back the same way. The
    // cast gives null if the node is absent or is no check box.
    return dynamic_cast<ui::CheckBox*>(rootNode->findByTag(static_cast<int>(sort)));
}

void DressScene::onCheckBoxClick(Ref* sender, CheckBoxEventType /*type*/) {
    playButtonSound();
    const auto chosen = static_cast<SORT>(static_cast<Node*>(sender)->getTag());
    // Every tab is set, the tapped one included, so a second tap on the open category cannot leave
    // it unticked.
    for (const SORT sort : kAllSorts)
        if (ui::CheckBox* tab = findTab(sort)) tab->setSelected(sort == chosen);

    shownItems = PropManager::getInstance()->getProps(chosen);
    selectLayer->refreshData(shownItems);
    view<ui::Text>("Text_1")->setString(PropManager::getPropDescBySort(chosen));
}

void DressScene::onDressSelected(int index) {
    // Cells count from 1: with five items 1 to 5 pass, and cell 3 is shownItems[2].
    if (!figure || index < 1 || index > std::ssize(shownItems)) return;
    Prop* item = shownItems[index - 1];
    if (item->getIsOwned()) {
        figure->dressUp(item);
        addParticles(item->getSort());
        playSound("sounds/ui/pay_to_unlock.mp3");
    } else if (item->getApproachWay() == Prop::kForCoins || item->getApproachWay() == Prop::kForDiamonds) {
        buyDress(item);
    }
}

void DressScene::buyDress(Prop* item) {
    const Currency currency = item->getApproachWay() == Prop::kForDiamonds ? Currency::DIAMOND : Currency::GOLD;
    const int price = currency == Currency::DIAMOND ? item->getDiamond() : item->getGold();
    // A balance equal to the price is enough. With less, the shortage notice takes the place of
    // the purchase popup.
    if (CurrencyManager::getInstance()->getCurrency(currency) < price) return CurrencyManager::showShortage(currency);

    if (auto* popup = PopupCostConfirm::show(currency, price))
        popup->setOnPopupEventFuction(guarded(this, [this, item](PopupEvent event) { onDressBought(event, item); }));
}

void DressScene::onDressBought(PopupEvent event, Prop* item) {
    if (event != PopupEvent::CONFIRM) return;
    BVAnalysis::getInstance()->sendEvent("dress_buy", "");
    // Must come before refreshData below, which builds the cells anew from the items' state and
    // would otherwise offer this one for sale again.
    item->setOwned();
    figure->dressUp(item);
    addParticles(item->getSort());
    selectLayer->refreshData(shownItems);
    BVAnalysis::getInstance()->sendEvent("Buy_Dress", "");
}

void DressScene::addParticles(SORT sort) {
    const MODULEINFO& burst = kBurstsBySort[indexOfSort(sort)];
    ParticleSystem::addBurst(burst.particleFile, figure, burst.offset, 0);
}

void DressScene::onButtonClick(Ref* /*sender*/) {
    playButtonSound();
    ways::toShop(ways::curtain(kCurtainSeconds));
}
