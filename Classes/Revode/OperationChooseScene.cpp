/*
 * Fills a menu for one cake from the game data and answers its buttons with a change of scene or a
 * purchase. init stores the cake id and routes widget touches to onWidgetClick; onEnter then fills
 * in the labels and adds the currency bar. The cake's record is looked up anew at each use, and
 * init refuses an id without one, so the later methods use the result unchecked. A purchase stays
 * on this scene and refreshes it.
 */
#include "Classes/Revode/OperationChooseScene.h"

#include "Classes/GameData/CakeDataManager.h"
#include "Classes/GameData/CurrencyManager.h"
#include "Classes/KivraFramework/BVAudioUtil.h"
#include "Classes/KivraFramework/Util/CSUtil.h"
#include "Classes/Rewards/CurrencyUI.h"
#include "Classes/Rewards/ExchangePopup.h"
#include "Classes/Ways.h"
#include "Engine/render/Sprite.h"
#include "Engine/ui/Text.h"

using namespace engine;

namespace {
constexpr float kFadeSeconds = 1;
constexpr float kLoadingSeconds = 0.5f;
}  // namespace

Scene* OperationChooseScene::createScene(int cakeId) { return Scene::createWith(create(cakeId)); }

bool OperationChooseScene::init(int cakeId) {
    // The id must be stored before the check below, because cake() looks up m_cakeId.
    m_cakeId = cakeId;
    if (!cake() || !initWithCSBFile("makecake_select_ui.csb") || !rootNode) return false;

    CSUtil::setClickForWidgets(rootNode, [this](Ref* sender, TouchEventType type) { onWidgetClick(sender, type); });
    return true;
}

void OperationChooseScene::onEnter() {
    StudioLayer::onEnter();
    play("in");
    updateCakeUI();
    CurrencyUI::showInNode(this);
}

const CakeDataInfo* OperationChooseScene::cake() const {
    return CakeDataManager::getInstance()->getCakelInfo(m_cakeId);
}

void OperationChooseScene::updateCakeUI() {
    checkCakeNum();
    CSUtil::fillSlot(view("cake_container"), "cake", CakeDataInfo::bakedPicture(m_cakeId), std::to_string(m_cakeId));
    view<ui::Text>("Text_price")->setString(std::to_string(cake()->get_embryo_price()));
    view<ui::Text>("Text_title")->setString(cake()->get_name());
    view<ui::Text>("Text_count")->setString(std::to_string(CakeDataManager::getInstance()->getCakeEmbryoNum(m_cakeId)));
    view<Sprite>("cake_icon")->setTexture(cake()->get_cakeIcon());
    view<ui::Widget>("btn_make")->setEnabled(cake()->isResearched());
}

void OperationChooseScene::checkCakeNum() {
    const bool inStock = CakeDataManager::getInstance()->getCakeEmbryoNum(m_cakeId) > 0;
    // With 3 baked cakes in stock, "decorate" shows. With none, a researched cake shows
    // "decorate_not", while an unresearched one keeps "decorate" but its btn_make takes no touch.
    const bool forSale = !inStock && cake()->isResearched();
    view("decorate")->setVisible(!forSale);
    view("decorate_not")->setVisible(forSale);
    if (!inStock && !forSale) view<ui::Widget>("btn_make")->setTouchEnabled(false);
}

void OperationChooseScene::onWidgetClick(Ref* sender, TouchEventType type) {
    const std::string& name = static_cast<Node*>(sender)->getName();
    // Only the end of a touch counts, so one tap acts once, and widgets without the prefix are
    // ignored.
    if (type != TouchEventType::Ended || !name.starts_with("btn_")) return;

    playButtonSound();
    if (name == "btn_bake") {
        ways::toKitchen(m_cakeId, ways::fadeThroughWhite(kFadeSeconds));
    } else if (name == "btn_make") {
        // PopupConfirmTask::accept passes true here, for a cake that a customer ordered.
        ways::toDecoration(m_cakeId, false, ways::fadeThroughWhite(kFadeSeconds));
    } else if (name == "btn_map") {
        ways::toShop(ways::curtain(kLoadingSeconds));
        CakeDataManager::getInstance()->clearUserRequirement();
    } else if (name == "btn_buy") {
        buyBakedCake();
    }
}

void OperationChooseScene::buyBakedCake() {
    // A false result leaves the stock as it was.
    if (!ExchangePopup::payOrOffer(cake()->get_embryo_price())) return;
    CakeDataManager::getInstance()->changeCakeEmbryoNum(m_cakeId, 1);
    // The stock may just have gone from 0 to 1, which changes the count and which of the two
    // panels shows.
    updateCakeUI();
}
