/*
 * Checks what BVAudioUtil passes on to the audio engine while sound is on, off or being switched.
 * The tests ask the engine what it plays or has played, and the last one moves the game's clock to
 * space out its calls.
 */
#include "Classes/KivraFramework/BVAudioUtil.h"

#include <gtest/gtest.h>

#include "Engine/audio/AudioEngine.h"
#include "Tests/Support/Game.h"

using namespace engine;

namespace {

const std::string kTune = "sounds/RevodeMain/Happy_Day.mp3";
const std::string kEffect = "sounds/ui/got.mp3";

AudioEngine& speaker() { return *AudioEngine::getInstance(); }

}  // namespace

TEST(BVAudioUtil, WhatWasSwitchedOffAtLaunchIsHeardAgainOnceOpened) {
    Game game({.others = {{"BgMusic", "false"}, {"EffectMusic", "false"}, {"EffectVolume", "0.25"}}});
    BVAudioUtil& audio = *BVAudioUtil::getInstance();
    audio.playBackGroundMusic(kTune);
    // A volume set while effects are off does not last: opening brings back the stored 0.25, along
    // with the tune asked for above.
    audio.setEffectMusicVolume(0.9f);
    EXPECT_EQ(audio.playEffect(kEffect), BVAudioUtil::kNoSound);
    EXPECT_EQ(speaker().getBackgroundMusic(), "");

    audio.openAllAudio();
    EXPECT_EQ(speaker().getBackgroundMusic(), kTune);
    EXPECT_EQ(speaker().getBackgroundMusicVolume(), 1);
    EXPECT_EQ(speaker().getEffectsVolume(), 0.25f);
    EXPECT_EQ(game.setting("BgMusic"), "true");
}

TEST(BVAudioUtil, TheSameTuneIsNotStartedAgain) {
    Game game;
    BVAudioUtil& audio = *BVAudioUtil::getInstance();
    audio.playBackGroundMusic(kTune);
    audio.pauseBackgroundMusic();
    audio.playBackGroundMusic(kTune);
    EXPECT_FALSE(speaker().isBackgroundMusicPlaying());
    EXPECT_EQ(audio.getBgVolume(), 0.5f);

    audio.playBackGroundMusic("");
    EXPECT_EQ(speaker().getBackgroundMusic(), "");
}

TEST(BVAudioUtil, VoiceClipsTakeTurnsAndTheMasterSwitchClicksOnlyOnItsWayOff) {
    Game game;
    BVAudioUtil& audio = *BVAudioUtil::getInstance();
    // The calls come at 0, 1 and 2 seconds with a length of 1.5, so the second one is dropped.
    for (int second = 0; second < 3; ++second) {
        audio.playModelEffect(kEffect, 1.5f);
        game.seconds(1);
    }
    // Switching off plays the button sound, the effect after it stays silent, and switching on
    // adds nothing.
    audio.switchAllAudio();
    audio.playEffect(kEffect);
    audio.switchAllAudio();
    EXPECT_EQ(speaker().takePlayedEffects(), (std::vector<std::string>{kEffect, kEffect, "sounds/ui/bt_common.mp3"}));
}
