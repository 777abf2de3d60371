/*
 * Shows the promoted apps as a popup with a title, a close button, banners and a scrolling list.
 * init() builds the views and fetches the data, and onEnter() fills the views from it. An install
 * button carries its app's package as its node name, which onButtonTapped hands on to open the
 * store page.
 */
#include "Classes/Promotion/PromotionLayer.h"

#include "Classes/KivraFramework/BVAudioUtil.h"
#include "Classes/KivraFramework/CrossPlatformAPI/systemfunction/BVSystemFunction.h"
#include "Classes/KivraFramework/Screen.h"
#include "Classes/Promotion/AppIcon.h"
#include "Classes/Promotion/PromotionManager.h"
#include "Engine/core/Log.h"
#include "Engine/layout/LayoutLoader.h"
#include "Engine/render/Sprite.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/Text.h"

using namespace engine;
using kivraFramework::SCREEN_SIZE;

namespace {

constexpr float kTitleFromTop = 35;
constexpr float kTitleFontSize = 30;
constexpr Color4B kTitleColor{89, 89, 87, 255};
constexpr float kCloseInset = 10;
constexpr float kCloseScale = 0.8f;

constexpr float kListFromTop = 390;
constexpr float kItemHeight = 120;
constexpr float kColumnGap = 30;
constexpr float kRowGap = 10;

}  // namespace

bool PromotionLayer::init() {
    if (!initWithCSBFile("inapp_promotion.csb") || !rootNode) return false;
    createHeader();
    createAdsImageScrollView();
    createAppListScrollView();
    apps = PromotionManager::getInstance()->getPromotionData();
    banners = PromotionManager::getInstance()->getBannerAdsInfos();
    play("in");
    return true;
}

void PromotionLayer::createHeader() {
    auto* title = ui::Text::create("新游推荐", kTitleFontSize);
    title->setTextColor(kTitleColor);
    title->setPosition(SCREEN_SIZE.width / 2, SCREEN_SIZE.height - kTitleFromTop);
    addChild(title, kControlsZ);

    auto* close = ui::Button::create("promotion_btn_close.png");
    close->setScale(kCloseScale);
    close->setAnchorPoint({1, 1});
    close->setPosition(SCREEN_SIZE.width - kCloseInset, SCREEN_SIZE.height - kCloseInset);
    setClickForBtns(close);
    addChild(close, kControlsZ, "btn_close");
}

void PromotionLayer::onEnter() {
    StudioLayer::onEnter();
    initAdsImageScrollView();
    initAppListScrollView();
}

void PromotionLayer::createAppListScrollView() {
    appView = ui::ScrollView::create();
    appView->setDirection(ui::ScrollView::Direction::Vertical);
    appView->setBounceEnabled(true);
    // On a screen 960 high the view is 570 high and hangs by its top edge from y = 570, so it
    // reaches down to the bottom edge.
    appView->setContentSize({SCREEN_SIZE.width, SCREEN_SIZE.height - kListFromTop});
    appView->setAnchorPoint({0.5f, 1});
    appView->setPosition(SCREEN_SIZE.width / 2, SCREEN_SIZE.height - kListFromTop);
    addChild(appView, kControlsZ);
}

void PromotionLayer::initAppListScrollView() {
    const std::size_t columns = SCREEN_SIZE.width > SCREEN_SIZE.height ? 2 : 1;
    // Rounds up: five apps in two columns make (5 + 1) / 2 = 3 rows.
    const std::size_t rows = (apps.size() + columns - 1) / columns;
    // A gap goes on either side of each column. On a screen 960 wide, two columns leave (960 - 90)
    // / 2 = 435 for an item.
    const Size size{(SCREEN_SIZE.width - kColumnGap * (columns + 1)) / columns, kItemHeight};
    const Vec2 pitch{size.width + kColumnGap, size.height + kRowGap};

    // Lets the list be filled again on a later onEnter() without doubling its items.
    appView->removeAllChildren();
    appView->setInnerContainerSize({SCREEN_SIZE.width, pitch.y * rows + kRowGap});
    // Read back from the view, so that the rows hang from the container's real top, whatever
    // height was asked for.
    const float top = appView->getInnerContainerSize().height;
    // Three rows ask for 3 * 130 + 10 = 400. At that height the rows are centred at 330, 200 and
    // 70, which leaves 10 below the last.
    const Vec2 first{kColumnGap + size.width / 2, top - kRowGap - size.height / 2};
    for (std::size_t i = 0; i < apps.size(); ++i) {
        Node* item = createAppItem(apps[i], size);
        // The items share one layout file, so if it fails to load, the rest are not tried.
        if (!item) return;
        item->setPosition(first.x + pitch.x * (i % columns), first.y - pitch.y * (i / columns));
        appView->addChild(item);
    }
}

Node* PromotionLayer::createAppItem(const PromotionDataInfo& app, Size size) {
    Node* item = LayoutLoader::createNode("app_item.csb");
    if (!item) return nullptr;
    // Both sizes are set before doLayout(), so that it works with the new ones. The layout must
    // have a node under each name that is looked up here.
    item->setContentSize(size);
    item->findByName("Panel_1")->setContentSize(size);
    LayoutLoader::doLayout(item);

    showAppIcon(item->find<Sprite>("icon"), app);
    item->find<ui::Text>("Text_title")->setString(app.getAppName());
    item->find<ui::Text>("Text_description")->setString(app.getAppDescription());
    item->findByName("icon_new")->setVisible(app.getIsNewApp());

    // Renamed last, as the server could give it the name of any other node.
    Node* install = item->findByName("btn_install");
    install->setName(app.getPackageNamge());
    setClickForBtns(install);
    return item;
}

void PromotionLayer::onButtonTapped(Node* button) {
    // Compares the nodes and not their names: an install button bears a name from the server,
    // which could also be "btn_close".
    if (button == getChildByName("btn_close")) return dismiss();
    logInfo("-----------goto store------->{}", button->getName());
    BVSystemFunction().showPromotionDetail(button->getName());
}

void PromotionLayer::dismiss() {
    // This may drop the last reference to the layer, so no member may be used after it.
    removeFromParent();
    playSound("sounds/ui/close.mp3");
}
