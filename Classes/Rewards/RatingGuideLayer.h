#pragma once

#include "Classes/KivraFramework/StudioLayer.h"

// Asks the player to rate the game. Closing it keeps it away for this run; a visit to the store page pays diamonds and
// keeps it away for good.
class RatingGuideLayer : public StudioLayer {
public:
    static constexpr int kDiamonds = 20;

    // Null if this is no time to ask.
    static RatingGuideLayer* showInNode(engine::Node* parent, int = 0);
    static RatingGuideLayer* create() { return engine::make<RatingGuideLayer>(); }
    bool init() override;

    // Whether the launch and the last doIosRateAction() are long enough ago, and the latter was not the third.
    static bool shouldShowRating();
    // Opens the store's rating page, and records that and when it did.
    static void doIosRateAction();
    // False only while the clock stands a second or more before the time of installation.
    static bool isShowRateCountTime();

    bool onBackKeyDown() override { return false; }

private:
    // Runs on a host thread, any number of times, and perhaps when the prompt is long gone.
    static void showRatingReward(const engine::WeakRef<RatingGuideLayer>& prompt);

    void showRatingGuideLayer() { play("in"); }
    void onButtonTapped(engine::Node* button) override;
    void removeRatingBag();
};
