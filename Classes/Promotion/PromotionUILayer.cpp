/*
 * Shows a button that presents the promoted apps in turn and opens the promotion page when tapped.
 * On entering the scene it appears at once if the promotion is prepared; otherwise the layer
 * registers as a delegate and waits to be told. The icon slides in, then loops its standby
 * animation while a timer changes the app. Leaving the scene ends both the registration and the
 * timer.
 */
#include "Classes/Promotion/PromotionUILayer.h"

#include "Classes/KivraFramework/Screen.h"
#include "Classes/Promotion/AppIcon.h"
#include "Classes/Promotion/PromotionLayer.h"
#include "Classes/Promotion/PromotionManager.h"
#include "Engine/layout/ActionTimeline.h"
#include "Engine/render/Sprite.h"

using namespace engine;
using kivraFramework::SCREEN_SIZE;

namespace {

constexpr int kLayerZ = 100;
constexpr Vec2 kFromCorner{-80, 100};
constexpr const char* kCycleKey = "updateMoreGameIcon";
constexpr float kSecondsPerApp = 8;

}  // namespace

PromotionUILayer* PromotionUILayer::showInNode(Node* parent, Vec2 position) {
    const auto* manager = PromotionManager::getInstance();
    if (!manager->isPromotionPrepared() || !manager->isPromotionEnbale()) return nullptr;
    PromotionUILayer* layer = create(position);
    parent->addChild(layer, kLayerZ);
    return layer;
}

PromotionUILayer* PromotionUILayer::create(Vec2 position) { return make<PromotionUILayer>(position); }

bool PromotionUILayer::init(Vec2 position) {
    // On a screen 640 wide the zero point becomes (560, 100). The exact origin therefore cannot be
    // asked for.
    iconPosition = position == Vec2() ? Vec2(SCREEN_SIZE.width, 0) + kFromCorner : position;
    return initWithCSBFile("");
}

void PromotionUILayer::onEnter() {
    StudioLayer::onEnter();
    if (auto* manager = PromotionManager::getInstance(); manager->isPromotionPrepared()) {
        showMoreGameIcon();
    } else {
        manager->addDelegate(this);
    }
}

void PromotionUILayer::onExit() {
    StudioLayer::onExit();
    // The manager must not go on to call a layer that has left the scene.
    PromotionManager::getInstance()->removeDelegate(this);
    unschedule(kCycleKey);
}

void PromotionUILayer::onButtonTapped(Node* button) {
    if (button->getName() == "btn_more") PromotionLayer::show();
}

void PromotionUILayer::showMoreGameIcon() {
    // The node also marks that the button is there, so a second call does not add another. If the
    // layout gives no node, nothing is added or scheduled.
    if (iconNode || !(iconNode = CSUtil::createNode("moregame.csb"))) return;
    setClickForBtns(iconNode);
    iconTimeline = CSUtil::createActionTimeLine(iconNode);
    iconTimeline->playThen(sidePrefix() + "in", [this] { moreGameIconInAnimationEnd(); });
    iconNode->setPosition(iconPosition);
    addChild(iconNode, kTopZOrder);

    schedule([this](float) { updateMoreGameIcon(); }, kSecondsPerApp, kCycleKey);
    // The timer first fires after a full interval, so the first app is put in here.
    updateMoreGameIcon();
}

void PromotionUILayer::moreGameIconInAnimationEnd() { iconTimeline->play(sidePrefix() + "standby", true); }

void PromotionUILayer::updateMoreGameIcon() {
    const auto& apps = PromotionManager::getInstance()->getPromotionData();
    // Banners alone can make the promotion ready. The layout's own picture then stays.
    if (apps.empty()) return;
    const PromotionDataInfo& app = apps[cycleIndex];
    // With three apps the index runs 0, 1, 2, 0. It stays in range because the manager only ever
    // adds to the list.
    cycleIndex = (cycleIndex + 1) % apps.size();
    showAppIcon(iconNode->find<Sprite>("icon"), app);
    iconNode->findByName("promotion_new")->setVisible(app.getIsNewApp());
}

// The prefix picks the animation: an icon at x 560 on a screen 640 wide plays "right_in", then
// "right_standby". The exact middle counts as right.
std::string PromotionUILayer::sidePrefix() const { return iconPosition.x < SCREEN_SIZE.width / 2 ? "left_" : "right_"; }
