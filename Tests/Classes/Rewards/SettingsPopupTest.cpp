/*
 * Drives the settings popup through taps and drags, and checks the result on the audio engine, the
 * widgets, the host's dialogs and the log. The restart test hands its state from process to
 * process through a shared data folder, so each block depends on the switches and volumes that the
 * block before it left behind.
 */
#include <gtest/gtest.h>

#include <set>

#include "Engine/ui/CheckBox.h"
#include "Engine/ui/Slider.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/Shop.h"
#include "Tests/Support/TempFolder.h"

using namespace engine;

namespace {

AudioEngine& speaker() { return *AudioEngine::getInstance(); }

void openSettings(Game& game) {
    game.tapWhenStill("btn_setting");
    game.waitStill("volume");
}

void tapOutside(Game& game) {
    game.tap(Vec2{10, 10});
    game.waitGone("PopupSetting");
}

// The drag starts at the middle of the slider, so the distance is counted from one half: a share
// of 0.2 moves the finger left by 0.3 of the width.
void slideTo(Game& game, float share) {
    const Rect track = drive::find("volume")->getWorldBoundingBox();
    const Vec2 middle = drive::middleOf(drive::find("volume"));
    game.drag(middle, middle + Vec2{track.size.width * (share - 0.5f), 0});
}

bool isSelected(const std::string& box) { return static_cast<ui::CheckBox*>(drive::find(box))->isSelected(); }

}  // namespace

TEST(SettingsPopup, SwitchesAndVolumesSurviveARestart) {
    const TempFolder data;
    const drive::Options options{.dataDir = data.path()};
    inOwnProcess([&] {
        Shop game({}, options);
        openSettings(game);
        slideTo(game, 0.2f);
        game.tap("btn_effect");
        tapOutside(game);
    });
    inOwnProcess([&] {
        Shop game({}, options);
        EXPECT_NEAR(speaker().getBackgroundMusicVolume(), 0.2f, 0.02f);
        openSettings(game);
        // The effects were switched off in the run before, so the tap that opened the popup is
        // silent.
        EXPECT_EQ(Shop::heard(".mp3"), 0);
        // A selected box means switched off: the effects box was tapped once, the music box not at
        // all.
        EXPECT_TRUE(isSelected("btn_effect") && !isSelected("btn_music"));
        EXPECT_NEAR(static_cast<ui::Slider*>(drive::find("volume"))->getPercent(), 20, 2);

        game.tap("btn_effect");
        // Switching the effects back on gives them the saved slider volume, not full volume.
        EXPECT_NEAR(speaker().getEffectsVolume(), 0.2f, 0.02f);
        // With the music off, the slide to 0.8 moves the effects alone. The music keeps its 0.2,
        // which the next run finds when it switches the music on again.
        game.tap("btn_music");
        slideTo(game, 0.8f);
        tapOutside(game);
    });
    inOwnProcess([&] {
        Shop game({}, options);
        EXPECT_FALSE(speaker().isBackgroundMusicPlaying());
        EXPECT_NEAR(speaker().getEffectsVolume(), 0.8f, 0.02f);
        openSettings(game);
        game.tap("btn_music");
        EXPECT_TRUE(speaker().isBackgroundMusicPlaying());
        EXPECT_NEAR(speaker().getBackgroundMusicVolume(), 0.2f, 0.02f);
    });
}

TEST(SettingsPopup, EachLinkOpensItsOwnPageAndOnlyTheCloseButtonMayBringAnAd) {
    Shop game;
    openSettings(game);
    std::set<std::string> pages;
    for (const char* link :
         {"btn_rateus", "user_protocol", "privacy_policy", "kids_user_protocol", "kids_privacy_policy"}) {
        game.tap(link);
        game.frames(2);
        // The set merges equal pages, so two links leading to the same page would leave fewer than
        // five.
        for (const std::string& page : game.host().takeDialogs()) pages.insert(page);
    }
    EXPECT_EQ(pages.size(), 5u);

    const LogCapture log;
    constexpr int kVisits = 12;
    for (int visit = 0; visit < kVisits; ++visit) {
        tapOutside(game);
        openSettings(game);
    }
    EXPECT_EQ(log.count("show interstitial"), 0);
    for (int visit = 0; visit < kVisits; ++visit) {
        game.tap("PopupSetting/btn_close");
        game.waitGone("PopupSetting");
        openSettings(game);
    }
    // The bounds leave the rhythm open: of twelve closes by the button, at least one and at most
    // eleven may bring an ad.
    EXPECT_GT(log.count("show interstitial"), 0);
    EXPECT_LT(log.count("show interstitial"), kVisits);
}
