#pragma once

#include "Classes/KivraFramework/StudioLayer.h"

// A prize over a dimmed screen, with the button "btn_get". Whoever shows it listens to that button, pays and closes it.
class PrizePanel : public StudioLayer {
public:
    // Each is null if the layout cannot be loaded.
    static PrizePanel* createForCoins(int amount);
    static PrizePanel* createForGoods(const std::string& icon, int count);

    // Plays "out". `then` runs at its end, just before the panel goes; a second close does nothing.
    void close(std::function<void()> then = {});

private:
    bool initWithout(const std::string& unusedPrize);
};
