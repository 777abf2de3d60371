#include "Classes/Rewards/OwnVideo.h"

#include "Classes/KivraFramework/CrossPlatformAPI/ads/BVAdsManager.h"
#include "Classes/KivraFramework/LocalizedText.h"
#include "Classes/KivraFramework/PopupMessage.h"
#include "Classes/Rewards/BVRewardManager.h"

using namespace engine;

namespace {
constexpr int kNoVideoText = 10700014;
}  // namespace

void playOwnVideo(Node* owner, std::function<void(bool)> onEnded) {
    BVRewardManager* rewards = BVRewardManager::getInstance();
    if (!rewards->getRewardAvailable()) return PopupMessage::show(localized(kNoVideoText));

    // The manager hears this video too, and would credit it to the last reward that was asked for.
    rewards->setRewardName("");
    BVAdsManager* ads = BVAdsManager::getInstance();
    ads->showRewardAds(BVRewardManager::kPlacement);
    ads->adsRewardedCallback = [ads, owner = WeakRef<Node>(owner), onEnded](const std::string&, int, bool skipped) {
        ads->adsRewardedCallback = nullptr;
        if (owner && owner->isRunning()) onEnded(skipped);
    };
}
