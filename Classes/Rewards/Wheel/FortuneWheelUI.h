#pragma once

#include "Classes/KivraFramework/StudioLayer.h"

// The shop's button for the wheel. It calls attention to a turn that costs no coins, until it is tapped.
class FortuneWheelUI : public StudioLayer {
public:
    static FortuneWheelUI* create();
    bool initlize();

    void onEnter() override;

private:
    void refreshEvery(float seconds);
    void refreshTimer();
    void onButtonTapped(engine::Node* button) override;

    engine::Node* readyMarker = nullptr;
    // Stays set when a tap hides the marker, so that the same turn is not announced again.
    bool announced = false;
};
