#pragma once

#include "Classes/KivraFramework/StudioLayer.h"
#include "Classes/Rewards/ZRRewardAdsDelegate.h"

class PrizePanel;

enum class ResultType : int { DONE = 1, FAILED };

// The end of a bake. A done cake goes into stock, twice over for a watched video, and on to be decorated. A burnt one
// can be tried again.
class BakeResultLayer : public StudioLayer, public ZRRewardAdsDelegate {
public:
    static BakeResultLayer* show(int cakeId, ResultType result, std::function<void()> onRetry);
    static BakeResultLayer* create(int cakeId, ResultType result, std::function<void()> onRetry);
    virtual bool init(int cake, ResultType result, std::function<void()> onRetry);

    void onEnter() override;
    void onExit() override;
    bool onBackKeyDown() override { return false; }

    void onRewardAdsStateChanged() override { updateUI(); }
    void onRewardAdsPlayed(const std::string& adName, int code, bool skipped, const std::string& rewardName,
                           int amount) override;

private:
    // It only ever moves on, so no tap and no video result counts twice.
    enum class Stage { Asking, Watching, Rewarding, Leaving };

    using StudioLayer::init;
    void updateUI();
    void onButtonTapped(engine::Node* button) override;
    void complete();
    void watchVideo();
    void showAdsRewardTips();
    void collectReward();
    void stockCakes();
    void goDecorating();
    void dismiss();

    std::function<void()> retryCallback;
    int cakeId = 0;
    int bakedCakeCount = 1;
    Stage stage = Stage::Asking;
    PrizePanel* rewardTip = nullptr;
};
