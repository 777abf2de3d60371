/*
 * Checks what the game sets up at launch and how it reacts to the platform: the screen size for a
 * frame, the time the splash stands, and the music while the application is in the background.
 */
#include <gtest/gtest.h>

#include "Classes/KivraFramework/Screen.h"
#include "Engine/audio/AudioEngine.h"
#include "Engine/platform/Application.h"
#include "Tests/Support/Game.h"

using namespace engine;
using namespace kivraFramework;

TEST(Launch, FitsTheDesignSpaceToTheFrame) {
    // The offset is half of what the screen has beyond 960 by 640, as in (720 - 640) / 2 = 40. By
    // its shape the tall last frame would give a height of 2133, but the height is held to 1400.
    const struct {
        int width, height;
        Size screen, offset;
    } cases[] = {
        {960, 640, {960, 640}, {0, 0}},
        {2048, 1536, {960, 720}, {0, 40}},
        {2436, 1125, {1385.8f, 640}, {212.9f, 0}},
        {1080, 2400, {960, 1400}, {0, 380}},
    };
    for (const auto& c : cases) {
        // A process for each frame keeps globals such as SCREEN_SIZE from carrying over to the
        // next case.
        inOwnProcess([&] {
            Game game({}, {.width = c.width, .height = c.height});
            EXPECT_LT(SCREEN_SIZE.toVec2().distance(c.screen.toVec2()), 0.1f) << c.width;
            EXPECT_LT(KFVec2({10, 20}, FIT_DESIGN_OFFSET).distance(c.offset.toVec2() + Vec2(10, 20)), 0.1f) << c.width;
            EXPECT_NEAR(KFVec2({10, 20}, FIT_CENTER_X).x, c.screen.width / 2 + 10, 0.1f);
            EXPECT_EQ(IPHONE_X, c.width == 2436);
        });
    }
}

TEST(Launch, TheSplashStandsForAlmostTwoSeconds) {
    drive::Driver game({});
    game.seconds(1.9f);
    EXPECT_TRUE(drive::findImage("content/public/logo.png"));
    game.seconds(0.1f);
    EXPECT_FALSE(drive::find("DefaultScene"));
}

TEST(Launch, TheBackgroundSilencesTheMusicUntilTheReturn) {
    Game game;
    AudioEngine::getInstance()->playBackgroundMusic("sounds/RevodeMain/Happy_Day.mp3", true);
    Application::getInstance()->applicationDidEnterBackground();
    EXPECT_FALSE(AudioEngine::getInstance()->isBackgroundMusicPlaying());
    Application::getInstance()->applicationWillEnterForeground();
    EXPECT_TRUE(AudioEngine::getInstance()->isBackgroundMusicPlaying());
}
