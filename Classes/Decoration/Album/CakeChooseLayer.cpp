/*
 * Shows the cakes on pages that the player swipes or turns with two arrows. init() sets up the
 * lasting parts, and onEnter() fills the pages from the cake data each time the layer enters a
 * scene. Taps on cards come back from the pages through onPageItemClick(), which hides the book
 * while the chosen cake's album is open. The album's callback shows it again.
 */
#include "Classes/Decoration/Album/CakeChooseLayer.h"

#include "Classes/Decoration/Album/PageItem.h"
#include "Classes/Decoration/Album/UserCakeStorageLayer.h"
#include "Classes/Dress/Protagonist.h"
#include "Classes/GameData/CakeDataManager.h"
#include "Classes/KivraFramework/BVAudioUtil.h"
#include "Classes/KivraFramework/CrossPlatformAPI/ads/BVAdsManager.h"
#include "Classes/KivraFramework/CrossPlatformAPI/analytics/BVAnalysis.h"
#include "Engine/action/Actions.h"
#include "Engine/ui/PageView.h"

using namespace engine;

namespace {

constexpr std::size_t kCardsPerPage = PageItem::kColumns * PageItem::kRows;
constexpr float kAdPercent = 50;

}  // namespace

bool CakeChooseLayer::init() {
    if (!initWithCSBFile("makecake_procedure_ui.csb") || !rootNode) return false;

    setClickForBtns(rootNode);
    play("default");
    initRoleSpine();
    createPageView();
    return true;
}

void CakeChooseLayer::initRoleSpine() {
    Protagonist* figure = Protagonist::create();
    // The book works without the figure, so failing to create it does not fail init().
    if (!figure) return;
    figure->setPosition(80, -350);
    figure->setScale(1.5f);
    view("Panel_model")->addChild(figure);
}

void CakeChooseLayer::createPageView() {
    pageView = view<ui::PageView>("PageView");
    // A view 800 wide gets a threshold of 200.
    pageView->setCustomScrollThreshold(pageView->getContentSize().width / 4);
    pageView->addPageTurnListener([this] { onPageViewTurned(); });
}

void CakeChooseLayer::onEnter() {
    StudioLayer::onEnter();
    doLayout();
    // The arrows depend on the number of pages, so they are set after the layout. Later turns
    // reach the same method through the listener.
    onPageViewTurned();
    for (const char* arrow : {"btn_previous", "btn_next"})
        view(arrow)->runAction(act::forever(act::sequence({act::scaleTo(1, 1.3f), act::scaleTo(1, 1)})));

    playButtonSound();
    play("in");
    BVAnalysis::getInstance()->sendEvent("collection_imp", "");
}

void CakeChooseLayer::doLayout() {
    std::vector<std::vector<int>> pages;
    for (const CakeDataInfo* cake : CakeDataManager::getInstance()->getAllCakeInfo()) {
        // A page is begun only when there is a cake to put on it, so none is ever empty. Nine
        // cakes give pages of 4, 4 and 1.
        if (pages.empty() || pages.back().size() == kCardsPerPage) pages.emplace_back();
        pages.back().push_back(cake->get_cakeID());
    }

    // The layer can enter a scene more than once, and its cakes would then be listed twice.
    pageView->removeAllPages();
    for (const auto& cakeIds : pages) pageView->addPage(createPage(cakeIds));
}

PageItem* CakeChooseLayer::createPage(const std::vector<int>& cakeIds) {
    PageItem* page = PageItem::create(pageView->getContentSize(), cakeIds);
    page->setDelegate(this);
    return page;
}

void CakeChooseLayer::onPageViewTurned() {
    const int page = pageView->getCurrentPageIndex();
    // Of three pages, the first shows only the next arrow, the second both, and the last only the
    // previous one. This also keeps onButtonTapped() from asking for a page beyond either end.
    view("btn_previous")->setVisible(page > 0);
    view("btn_next")->setVisible(page < pageView->getPageCount() - 1);
}

void CakeChooseLayer::onButtonTapped(Node* button) {
    const std::string& name = button->getName();
    playButtonSound();
    if (name == "btn_close") {
        close();
        BVAdsManager::getInstance()->showFullAdsWithProbability(kAdPercent);
    } else {
        // Every button but btn_close and btn_next counts as a step back, so a further button in
        // the layout needs a branch of its own.
        pageView->scrollToPage(pageView->getCurrentPageIndex() + (name == "btn_next" ? 1 : -1));
    }
}

void CakeChooseLayer::onPageItemClick(ui::Widget* card, int cakeId) {
    // While an album is open the book is invisible, so a second tap cannot open another one. The
    // name is checked because other widgets of a card report their clicks too, and only Panel_main
    // carries the cake's id.
    if (dismissing || !isVisible() || card->getName() != "Panel_main") return;
    // The album becomes a sibling of the book. As its child it would be hidden along with it.
    UserCakeStorageLayer* album = UserCakeStorageLayer::show(cakeId, getParent());
    if (!album) return;
    setVisible(false);
    // The book may be gone by the time the album closes, which is why the callback is guarded.
    album->setDisimissCallback(guarded(this, [this] { setVisible(true); }));
}

void CakeChooseLayer::close() { playOutAndRemove(); }
