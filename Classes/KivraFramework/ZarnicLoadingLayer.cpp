/*
 * Covers a change of scene with an animated curtain. show() puts the layer over the running scene,
 * and each stage starts the next: "in" ends with the scene being replaced, "standby" plays for the
 * given seconds, and "out" ends with the layer removing itself. A counter shared by all curtains
 * decides when an ad is due.
 */
#include "Classes/KivraFramework/ZarnicLoadingLayer.h"

#include "Classes/KivraFramework/CrossPlatformAPI/ads/BVAdsManager.h"
#include "Classes/KivraFramework/StudioLayer.h"
#include "Engine/layout/ActionTimeline.h"
#include "Engine/scene/Director.h"

using namespace engine;

namespace {

int loadCount = 0;

}  // namespace

void ZarnicLoadingLayer::show(Scene* nextScene, float seconds) {
    if (!StudioLayer::showOnTop(create(nextScene, seconds))) return;
    // The curtain stops only new touches. A finger that already rests on a button could start a second load.
    Director::getInstance()->getEventDispatcher()->cancelAllTouches();
}

ZarnicLoadingLayer* ZarnicLoadingLayer::create(Scene* nextScene, float seconds) {
    return make<ZarnicLoadingLayer>(nextScene, seconds);
}

bool ZarnicLoadingLayer::init(Scene* scene, float seconds) {
    if (!Layer::init() || !scene) return false;
    nextScene = scene;
    standbySeconds = seconds;

    Node* root = CSUtil::createScreenNode("loading.csb");
    if (!root) return false;
    addChild(root);
    timeline = CSUtil::createActionTimeLine(root);
    if (!timeline) return false;

    showLoadingAnimation();
    // Counted only once everything has been built, so a failed load does not bring the next ad
    // closer.
    ++loadCount;
    return true;
}

void ZarnicLoadingLayer::onEnter() {
    Layer::onEnter();
    // init() has already counted this load, so the ad falls on loads 2, 5, 8 and so on.
    if (loadCount % 3 == 2) BVAdsManager::getInstance()->showFullAds();
}

void ZarnicLoadingLayer::showLoadingAnimation() {
    timeline->playThen("in", [this] { onLoadingInFinished(); });
}

void ZarnicLoadingLayer::onLoadingInFinished() {
    // Takes the scene out of the member, so that the layer does not hold a reference to the scene
    // that is about to own it. The local reference keeps the scene alive meanwhile.
    const RefPtr<Scene> scene = std::exchange(nextScene, nullptr);
    Director::getInstance()->replaceScene(scene);
    // The curtain moves along into the new scene and goes on covering it there.
    scene->addChild(this, kTopZOrder);
    timeline->play("standby", true);
    scheduleOnce([this] { showLoadingOutAnimation(); }, standbySeconds, "showLoadingOutAnimation");
}

void ZarnicLoadingLayer::showLoadingOutAnimation() {
    timeline->playThen("out", [this] { onLoadingOutFinished(); });
}

void ZarnicLoadingLayer::onLoadingOutFinished() { removeFromParent(); }
