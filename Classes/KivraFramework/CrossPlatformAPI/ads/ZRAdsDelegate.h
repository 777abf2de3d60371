#pragma once

#include <string>

// The host numbers the kinds of ad; this is the only one that the game tells apart.
enum ADS_TYPE { ADS_TYPE_REWARDED = 3570 };

// Where a banner goes.
enum LAYOUT_TYPE { LAYOUT_BOTTOM, LAYOUT_TOP };

// Hears the host's ad events, on the game thread.
class ZRAdsDelegate {
public:
    virtual void onAdsLoaded(int /*adsType*/) {}
    virtual void onAdsLoadFailed(int /*adsType*/, std::string /*message*/) {}
    virtual void onAdsClicked(int /*adsType*/) {}
    virtual void onAdsExpanded(int /*adsType*/) {}
    virtual void onAdsCollapsed(int /*adsType*/) {}
    virtual void onAdsRewarded(int /*adsType*/, std::string /*rewardName*/, int /*amount*/, bool /*skipped*/) {}

protected:
    ~ZRAdsDelegate() = default;
};
