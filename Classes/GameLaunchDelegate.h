/*
 * Declares the game's launch delegate, which fixes a 960 by 640 design size, turns HD display off
 * and tracks whether the game is in the background.
 */
#pragma once

#include "Classes/KivraFramework/LaunchDelegate.h"

class GameLaunchDelegate : public kivraFramework::LaunchDelegate {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    engine::Size initDesignSize() override { return {960, 640}; }
    bool isEnableHDDisplay() override { return false; }

    bool isInBackground() const { return inBackground; }

private:
    bool inBackground = false;
};
