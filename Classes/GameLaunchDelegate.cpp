/*
 * Brings the game up: ads, analytics and text paths are set up first, then a first scene is shown
 * that leads on to the title. Each lifecycle method calls the base class before its own work, and
 * startup ends at once if the base class fails. Problems with the saved game reach the player as
 * alerts, through a handler installed on the way to the title.
 */
#include "Classes/GameLaunchDelegate.h"

#include "Classes/KivraFramework/CrossPlatformAPI/ads/BVAdsManager.h"
#include "Classes/KivraFramework/CrossPlatformAPI/analytics/BVAnalysis.h"
#include "Classes/KivraFramework/CrossPlatformAPI/systemfunction/BVSystemFunction.h"
#include "Classes/KivraFramework/DefaultScene.h"
#include "Classes/KivraFramework/Localization.h"
#include "Classes/KivraFramework/LocalizedText.h"
#include "Classes/KivraFramework/Util/StringHelper.h"
#include "Classes/Ways.h"
#include "Engine/scene/Director.h"
#include "Engine/storage/Settings.h"

using namespace engine;
using kivraFramework::Localization;

namespace {

// Ids of localized texts. tellPlayer picks one by the kind of problem.
constexpr int kSaveRestoredText = 10700045;
constexpr int kSaveLostText = 10700046;
constexpr int kCannotSaveText = 10700047;
constexpr int kCannotReadSaveText = 10700055;
constexpr int kMovedAsideText = 10700056;
constexpr int kNewerSaveText = 10700061;
constexpr int kForeignSaveText = 10700062;

// The texts that name a file have a blank for it.
void tellPlayer(Settings::Problem problem, const std::string& file) {
    using enum Settings::Problem;
    // A problem not named here falls through to kCannotSaveText, so a new kind needs a case of its
    // own to get its own text.
    const int text = problem == Restored     ? kSaveRestoredText
                     : problem == Lost       ? kSaveLostText
                     : problem == Unreadable ? kCannotReadSaveText
                     : problem == MovedAside ? kMovedAsideText
                     : problem == Newer      ? kNewerSaveText
                     : problem == Foreign    ? kForeignSaveText
                                             : kCannotSaveText;
    BVSystemFunction().popAlertDialog(StringHelper::fillBlank(localized(text), file).c_str(), "");
}

}  // namespace

bool GameLaunchDelegate::applicationDidFinishLaunching() {
    if (!LaunchDelegate::applicationDidFinishLaunching()) return false;

    BVAdsManager::getInstance()->setDebugMode(true);
    BVAdsManager::getInstance()->initialization();
    BVAnalysis::getInstance()->startAllSession();

    Localization::getInstance()->addSearchPath("/csb");
    Localization::getInstance()->addSearchPath("/promotionResource");

    // The player hears of the saved game's problems over the title, which the notice shows dimmed behind it, rather
    // than over a screen that is still coming in.
    const auto showTitle = [] {
        ways::toTitle(ways::cut(), [] { Settings::getInstance()->setProblemHandler(tellPlayer); });
    };
    // The title is not entered directly: showTitle is handed to DefaultScene's scene, which
    // becomes the first one on screen.
    Director::getInstance()->replaceScene(DefaultScene::sceneWithDelegate(showTitle));
    return true;
}

void GameLaunchDelegate::applicationDidEnterBackground() {
    LaunchDelegate::applicationDidEnterBackground();
    // Set after the base class has handled the change, so isInBackground() still gives the old
    // answer while that runs.
    inBackground = true;
}

void GameLaunchDelegate::applicationWillEnterForeground() {
    LaunchDelegate::applicationWillEnterForeground();
    inBackground = false;
}
