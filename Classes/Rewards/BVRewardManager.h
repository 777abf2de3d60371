#pragma once

#include <string>

#include "Classes/KivraFramework/CrossPlatformAPI/ads/ZRAdsDelegate.h"
#include "Classes/KivraFramework/DelegateManager.h"
#include "Classes/KivraFramework/SingleTon.h"
#include "Classes/Rewards/ZRRewardAdsDelegate.h"

// Plays rewarded videos on behalf of named rewards. Each request gets a result, always in a later frame.
class BVRewardManager : public SingleTon<BVRewardManager>,
                        public ZRAdsDelegate,
                        public DelegateManager<ZRRewardAdsDelegate> {
public:
    static constexpr const char* kPlacement = "main";

    bool getRewardAvailable() const;
    // With no network or no video, the host tells the player so, and the failure carries the previous reward's name.
    void showRewardAd(const std::string& name, long index = 0);

    std::string getRewardName() const { return rewardName; }
    void setRewardName(std::string name) { rewardName = std::move(name); }

    // Reports a result to the listeners.
    void exitRewardAD(std::string adName, int amount, bool skipped, RewardCode code);

    void onAdsLoaded(int adsType) override;
    void onAdsCollapsed(int adsType) override;
    void onAdsRewarded(int adsType, std::string adName, int amount, bool skipped) override;

private:
    friend class SingleTon<BVRewardManager>;
    BVRewardManager();
    ~BVRewardManager() override;

    void fail(RewardCode code) { exitRewardAD("", 0, true, code); }

    std::string rewardName;
};
