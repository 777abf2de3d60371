#pragma once

#include "Classes/KivraFramework/StudioLayer.h"

class DecorateInfo;
class PrizePanel;
class Prop;

// The wheel of six prizes. A turn is free, paid with a video, or paid with coins at a price that rises until the next
// free one. From the start of a turn until its prize is collected, the wheel neither closes nor turns again.
class FortuneWheel : public StudioLayer {
public:
    static FortuneWheel* show();
    bool initialize();

    void onExit() override;

private:
    enum class State { Ready, Turning, Closing };

    void updateTimer();
    void onButtonClicked(engine::Ref* sender);
    void turnForCoins();
    void onVideoAdsRewarded(bool skipped);
    void takeVideoTurn();
    std::int64_t price() const;
    void setChargeCount(int count);
    void startWheel();
    void dismiss();

    // FortuneWheelPrizes.cpp
    static int drawPrize();
    void updateUI();
    void showGainRewardPopup(int index);
    void collectPrize();
    void finishTurn();
    void owePrize();
    void showOwedPrize();
    void payPrize();

    State state = State::Ready;
    // A video ended while another turn was under way. Its own turn comes next.
    bool videoTurnWaits = false;
    // The price of the next paid turn, in hundreds.
    int chargeCount = 1;

    // The goods on the wheel. Either is null if its table is empty.
    Prop* outfit = nullptr;
    DecorateInfo* decoration = nullptr;
    int decorationIndex = 0;

    int prizeIndex = 0;
    PrizePanel* prizePopup = nullptr;
};
