#pragma once

#include "Classes/KivraFramework/StudioLayer.h"
#include "Classes/Rewards/ZRRewardAdsDelegate.h"

class PrizePanel;

// A button that offers a few coins for a video. Each key pays once a run, however many scenes share it.
class FreeCoinUILayer : public StudioLayer, public ZRRewardAdsDelegate {
public:
    static constexpr int kCoins = 50;

    // Adds nothing if the key has paid, or if the parent has a button already.
    static void showInNode(engine::Node* parent, const std::string& key);
    static FreeCoinUILayer* create(const std::string& key);
    bool init(const std::string& key);

    void onEnter() override;
    void onExit() override;
    bool onBackKeyDown() override { return false; }

    void onRewardAdsStateChanged() override;
    void onRewardAdsPlayed(const std::string& adName, int code, bool skipped, const std::string& rewardName,
                           int amount) override;

private:
    using StudioLayer::init;

    void videoBtnIn();
    void videoBtnAway();
    void showAdsRewardTips();
    void onButtonTapped(engine::Node* button) override;
    void collect();
    void dismiss();

    std::string placementKey;
    bool shown = false;
    bool collected = false;
    PrizePanel* tip = nullptr;
};
