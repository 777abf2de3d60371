#pragma once

#include <string>

namespace engine {

struct LaunchOptions {
    // The window's size in pixels.
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    // Draws off screen, and opens no window and no sound device.
    bool windowless = false;
    // A code such as "en" or "zh". Empty follows the locale.
    std::string language;
    // Where the player's files are kept. Empty saves no settings.
    std::string dataDir;
    // The built asset tree.
    std::string assetDir;
    // Empty takes the GL view's name.
    std::string title;
    // An asset name, looked up once the application has launched.
    std::string icon;
};

}  // namespace engine
