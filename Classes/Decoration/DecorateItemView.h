#pragma once

#include "Classes/Rewards/ZRRewardAdsDelegate.h"
#include "Engine/scene/Node.h"

class DecorateInfo;

// One cell of the item panel, tagged with its item's id. It shows how many the player owns or else the price, and sells
// the item.
class DecorateItemView : public engine::Node, public ZRRewardAdsDelegate {
public:
    static DecorateItemView* create(int cakeId, DecorateInfo* info);
    bool init(int cakeId, DecorateInfo* info);
    void onEnter() override;
    void onExit() override;

    void updateView();
    // Buys one if asked to, or if none is owned. Answers false if that did not happen at once.
    bool select(bool buy);
    // False also when the item may yet come, after a video or an exchange of diamonds.
    bool buyItem();
    bool canShowVideoLock() const;

    virtual bool getShowSelectView() const { return showSelectView; }
    virtual void setShowSelectView(bool show) { showSelectView = show; }

    void onRewardAdsStateChanged() override { updateView(); }
    void onRewardAdsPlayed(const std::string& adName, int code, bool skipped, const std::string& rewardName,
                           int amount) override;

private:
    using Node::init;

    void createRootNode();
    int getOwnedCount() const;

    DecorateInfo* info = nullptr;
    engine::Node* rootNode = nullptr;
    bool showSelectView = true;
};
