/*
 * Shows the title screen and leads to the shop when its button is clicked. The end of the "in"
 * animation and the end of the scene transition each set a flag and call onShown(), which goes on
 * only when both have happened.
 */
#include "Classes/Revode/HomeScene.h"

#include "Classes/KivraFramework/CrossPlatformAPI/ads/BVAdsManager.h"
#include "Classes/KivraFramework/CrossPlatformAPI/analytics/BVAnalysis.h"
#include "Classes/KivraFramework/CrossPlatformAPI/privacy/ZRPrivacyManager.h"
#include "Classes/Revode/FrontOfHouse.h"
#include "Classes/Ways.h"
#include "Engine/skeleton/SkeletonAnimation.h"

using namespace engine;

namespace {
constexpr float kCakeFootY = 50;
constexpr float kLoadingSeconds = 1;
}  // namespace

Scene* HomeScene::sceneThen(std::function<void()> whenShown) {
    HomeScene* layer = create();
    if (!layer) return nullptr;
    // hasEntered is still false at this point, so onShown() cannot have run past its check before
    // the callback is in place.
    layer->whenShown = std::move(whenShown);
    return Scene::createWith(layer);
}

bool HomeScene::init() {
    if (!initWithCSBFile("csb/home.csb") || !rootNode) return false;

    view<ui::Widget>("btn_play")->addClickEventListener([this](Ref* sender) { onButtonClicked(sender); });
    playThen("in", [this] {
        play("standby", true);
        hasComeIn = true;
        onShown();
    });

    // The cake is optional: without its skeleton the title still opens.
    if (auto* cake = SkeletonAnimation::create("spine/home_cake.json", "spine/home_cake.atlas")) {
        Node* panel = view("Panel_model");
        cake->setPosition(panel->getContentSize().width / 2, kCakeFootY);
        panel->addChild(cake);
        cake->setAnimation(0, "animation", true);
    }
    return true;
}

void HomeScene::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    BVAdsManager::getInstance()->setKivraPrepared(true);
    playShopMusic();
    playSound("sounds/title.mp3");
    hasEntered = true;
    onShown();
}

void HomeScene::onShown() {
    if (!hasComeIn || !hasEntered) return;
    ZRPrivacyManager::getInstance()->showLoginPrivacyDialog();
    // The member is emptied before the call, so the callback runs once at most, even if onShown()
    // is reached again.
    if (whenShown) std::exchange(whenShown, {})();
}

bool HomeScene::onBackKeyDown() {
    askToQuit();
    return true;
}

void HomeScene::onButtonClicked(Ref* sender) {
    // Disabled at once, so that a second tap during the curtain cannot start another transition.
    static_cast<ui::Widget*>(sender)->setEnabled(false);
    playSound("sounds/ui/bt_play.mp3");
    ways::toShop(ways::curtain(kLoadingSeconds));
    BVAdsManager::getInstance()->showFullAds();
    BVAnalysis::getInstance()->sendEvent("ssss", "");
}
