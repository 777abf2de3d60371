/*
 * Lets the player pick a cake kind and a way to get it. An order fixes the kind, and without one
 * selectedItem supplies it; getCurrentCake hides the difference from the rest. updateUIStatus
 * redraws all that depends on the cake and the tickets, and has to run again whenever either
 * changes. Paying with tickets or coins ends in dismiss, which stocks the cake and then reports
 * it, while making by hand and going back leave through ways.
 */
#include "Classes/CakeMaking/Chooser/EmbryoChooseLayer.h"

#include <fmt/core.h>

#include "Classes/CakeMaking/Chooser/EmbryoItem.h"
#include "Classes/GameData/CakeDataManager.h"
#include "Classes/GameData/EmbryoTicketManager.h"
#include "Classes/KivraFramework/BVAudioUtil.h"
#include "Classes/KivraFramework/ZRAlertView.h"
#include "Classes/Rewards/CurrencyUI.h"
#include "Classes/Rewards/ExchangePopup.h"
#include "Classes/Rewards/Tickets/EmbryoTicketUILayer.h"
#include "Classes/Ways.h"
#include "Engine/action/Actions.h"
#include "Engine/render/Sprite.h"
#include "Engine/ui/Text.h"

using namespace engine;

namespace {

constexpr int kUnlockDayText = 10700017;
constexpr int kTooFewTicketsText = 10700018;

// Asked afresh at each use, so a count that has just changed is never stale here.
int ticketCount() { return EmbryoTicketManager::getInstance()->getCurrentTicketCount(); }

}  // namespace

void EmbryoChooseLayer::showInNode(Node* parent, Callback callback) {
    parent->addChild(create(std::move(callback)), kTopZOrder);
}

bool EmbryoChooseLayer::init(Callback callback) {
    if (!initWithCSBFile("makecake_select_embryo_ui.csb") || !rootNode) return false;

    const TaskResult* order = CakeDataManager::getInstance()->getCurrentUserRequirement();
    orderCakeId = order ? order->cakeId : 0;
    cakeChosenCallback = std::move(callback);
    setClickForBtns(rootNode);
    play("default", true);
    // Hidden at first, because updateUIStatus shows nothing until there is a cake to speak of.
    for (const char* name : {"insufficient", "Text_research", "panel_bake", "ways"}) view(name)->setVisible(false);

    if (orderCakeId) {
        initSingleCakeView();
        updateUIStatus();
    } else {
        initScrollView();
    }
    EmbryoTicketUILayer::showInNode(this, [this] { updateUIStatus(); });
    return true;
}

void EmbryoChooseLayer::initSingleCakeView() {
    Node* panel = view("cake_panel");
    // Even if no item can be made, the order's id still lets the rest of the panel work.
    if (EmbryoItem* item = EmbryoItem::create(orderCakeId)) {
        item->setPosition(panel->getContentSize().width / 2, kCakesY);
        panel->addChild(item, kTopZOrder);
    }
    view("btn_backpage")->setVisible(false);
    view("btn_nextpage")->setVisible(false);
}

void EmbryoChooseLayer::onEnter() {
    constexpr float kCarouselDelay = 0.2f;
    StudioLayer::onEnter();
    play("in");
    CurrencyUI::showInNode(this);
    // Only the carousel has a position to adjust; a single ordered cake already stands in its
    // place.
    if (scrollView) scheduleOnce([this] { adjustPositionOnEnter(); }, kCarouselDelay, "adjustPositionOnEnter");
}

void EmbryoChooseLayer::showLights(bool on) {
    view("light_2")->setVisible(on);
    view("light_2_3")->setVisible(on);
}

CakeDataInfo* EmbryoChooseLayer::getCurrentCake() const {
    // The cake selected on the carousel goes first, then the ordered one.
    return CakeDataManager::getInstance()->getCakelInfo(selectedItem ? selectedItem->getCakeId() : orderCakeId);
}

void EmbryoChooseLayer::updateUIStatus() {
    const CakeDataInfo* cake = getCurrentCake();
    if (!cake) return;
    const bool researched = cake->isResearched();
    // One ticket is needed for each piece: a cake of 3 pieces is covered by 3 tickets and not by
    // 2. A cake that isn't researched never counts as covered.
    const bool ticketsSuffice = researched && ticketCount() >= cake->get_numberOfPieces();

    view("ways")->setVisible(researched);
    view("Text_research")->setVisible(!researched);
    // Despite its name, "insufficient" is the mark that the tickets are enough.
    view("insufficient")->setVisible(ticketsSuffice);
    view("panel_bake")->setVisible(researched && !ticketsSuffice);

    view<ui::Text>("Text_name")->setString(cake->get_name());
    view<ui::Text>("Text_number")->setString(fmt::format("{}/{}", ticketCount(), cake->get_numberOfPieces()));
    view<ui::Text>("Text_price")->setString(std::to_string(cake->get_embryo_price()));
    view<ui::Text>("Text_research")->setString(std::to_string(cake->get_unlockDay()) + localized(kUnlockDayText));
    view<Sprite>("baked_cake")->setTexture(CakeDataInfo::bakedPicture(cake->get_cakeID()));

    auto* ticketButton = view<ui::Widget>("btn_bake_ticket");
    // Depends on the research alone, so the button can be tapped with too few tickets, and
    // bakeForTickets then says so.
    ticketButton->setEnabled(researched);
    // This method runs many times, and without the check each run would lay another endless pulse
    // over the last.
    if (ticketsSuffice && ticketButton->getNumberOfRunningActions() == 0)
        ticketButton->runAction(act::forever(act::sequence({act::scaleTo(0.2f, 1.1f), act::scaleTo(0.2f, 1)})));

    if (scrollView)
        for (Node* cell : scrollView->getContainer()->getChildren()) static_cast<EmbryoItem*>(cell)->updateUI();
}

void EmbryoChooseLayer::onButtonTapped(Node* button) {
    const std::string& name = button->getName();
    const CakeDataInfo* cake = getCurrentCake();

    // Paging and going back come before the check on the cake, so they work while none is selected
    // or the selected one isn't researched.
    if (name == "btn_backpage" || name == "btn_nextpage") {
        playButtonSound();
        turnPage(name == "btn_nextpage" ? 1 : -1);
    } else if (name == "btn_back") {
        backToShop();
    } else if (cake && cake->isResearched()) {
        if (name == "btn_bake") makeByHand(*cake);
        if (name == "btn_bake_ticket") bakeForTickets(*cake);
        if (name == "btn_buy") buy(*cake);
    }
}

void EmbryoChooseLayer::makeByHand(const CakeDataInfo& cake) {
    constexpr float kFadeSeconds = 1;
    dismissing = true;
    playButtonSound();
    // No cake is stocked on this way; that happens in BakeResultLayer when the bake has succeeded.
    ways::toKitchen(cake.get_cakeID(), ways::fadeThroughWhite(kFadeSeconds));
}

void EmbryoChooseLayer::bakeForTickets(const CakeDataInfo& cake) {
    // Checked before anything is spent, so the count can't fall below zero here.
    if (ticketCount() < cake.get_numberOfPieces()) return ZRAlertView::tell(kTooFewTicketsText);
    playButtonSound();
    // The tickets used depend on the pieces, but dismiss always adds one cake: 3 tickets for a
    // cake of 3 pieces.
    EmbryoTicketManager::getInstance()->updateTicketCount(-cake.get_numberOfPieces());
    dismiss(cake.get_cakeID());
}

void EmbryoChooseLayer::buy(const CakeDataInfo& cake) {
    playButtonSound();
    // If the player can't pay, the chooser stays open and nothing is stocked.
    if (ExchangePopup::payOrOffer(cake.get_embryo_price())) dismiss(cake.get_cakeID());
}

// The cake goes into stock in the frame in which it was paid for, so that the two are saved together.
void EmbryoChooseLayer::dismiss(int cakeId) {
    CakeDataManager::getInstance()->changeCakeEmbryoNum(cakeId, 1);
    // The callback is heard only once the closing animation has played. The id is captured by
    // value, so it doesn't depend on what is selected by then.
    playOutAndRemove([this, cakeId] { fire(cakeChosenCallback, cakeId); });
}

void EmbryoChooseLayer::backToShop() {
    constexpr float kFadeSeconds = 0.5f;
    dismissing = true;
    playButtonSound();
    // Going back also gives up the order, so the next chooser opens with the carousel unless a new
    // order has come in.
    ways::toShop(ways::whiteVeil(kFadeSeconds), [] { CakeDataManager::getInstance()->clearUserRequirement(); });
}
