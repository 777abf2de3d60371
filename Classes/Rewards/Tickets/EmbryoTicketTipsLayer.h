#pragma once

#include "Classes/KivraFramework/StudioLayer.h"
#include "Classes/Rewards/ZRRewardAdsDelegate.h"

// The claim of bake tickets: taken as it is, or doubled by watching a video. It pays once.
class EmbryoTicketTipsLayer : public StudioLayer, public ZRRewardAdsDelegate {
public:
    // A null parent means the running scene. Does nothing if the parent shows a claim already.
    static void showInNode(engine::Node* parent);
    bool init() override;

    void onEnter() override;
    void onExit() override;
    bool onBackKeyDown() override { return false; }

    void onRewardAdsStateChanged() override;
    void onRewardAdsPlayed(const std::string& adName, int code, bool skipped, const std::string& rewardName,
                           int amount) override;

private:
    void updateUI();
    void onButtonTapped(engine::Node* button) override;
    void dismiss();
    // Pays the claim and closes.
    void showAdsRewardTips();

    int claimAmount = 0;
    bool claimed = false;
};
