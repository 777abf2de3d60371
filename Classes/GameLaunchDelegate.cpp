#include "Classes/GameLaunchDelegate.h"

#include "Classes/KivraFramework/CrossPlatformAPI/ads/BVAdsManager.h"
#include "Classes/KivraFramework/CrossPlatformAPI/analytics/BVAnalysis.h"
#include "Classes/KivraFramework/DefaultScene.h"
#include "Classes/KivraFramework/Localization.h"
#include "Classes/Revode/HomeScene.h"
#include "Engine/scene/Director.h"

using namespace engine;
using kivraFramework::Localization;

bool GameLaunchDelegate::applicationDidFinishLaunching() {
    if (!LaunchDelegate::applicationDidFinishLaunching()) return false;

    BVAdsManager::getInstance()->setDebugMode(true);
    BVAdsManager::getInstance()->initialization();
    BVAnalysis::getInstance()->startAllSession();

    Localization::getInstance()->addSearchPath("/csb");
    Localization::getInstance()->addSearchPath("/promotionResource");

    const auto showTitle = [] { Director::getInstance()->replaceScene(HomeScene::scene()); };
    Director::getInstance()->replaceScene(DefaultScene::sceneWithDelegate(showTitle));
    return true;
}

void GameLaunchDelegate::applicationDidEnterBackground() {
    LaunchDelegate::applicationDidEnterBackground();
    inBackground = true;
}

void GameLaunchDelegate::applicationWillEnterForeground() {
    LaunchDelegate::applicationWillEnterForeground();
    inBackground = false;
}
