#pragma once

#include <string>

enum class RewardCode { SUCCESS = 1, FAILED, NO_NETWORK };

// Listens to BVRewardManager. Every listener hears every result, so each must check that the reward is its own.
class ZRRewardAdsDelegate {
public:
    // A video has finished loading.
    virtual void onRewardAdsStateChanged() {}
    // This may come before the result.
    virtual void onRewardAdsClosed() {}
    // `code` is a RewardCode. A video that could not start counts as skipped.
    virtual void onRewardAdsPlayed(const std::string& /*adName*/, int /*code*/, bool /*skipped*/,
                                   const std::string& /*rewardName*/, int /*amount*/) {}

protected:
    ~ZRRewardAdsDelegate() = default;
};
