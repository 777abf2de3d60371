#pragma once

#include "Classes/KivraFramework/BVAudioUtil.h"

// One looping effect, which cannot outlive its owner.
class LoopingSound {
public:
    LoopingSound() = default;
    LoopingSound(const LoopingSound&) = delete;
    LoopingSound& operator=(const LoopingSound&) = delete;
    ~LoopingSound() { stop(); }

    // Takes the place of the loop that it was playing.
    void play(const std::string& path) {
        stop();
        soundId = BVAudioUtil::getInstance()->playEffect(path, true);
    }

    void stop() {
        if (isPlaying()) BVAudioUtil::getInstance()->stopEffectBySoundId(soundId);
        soundId = BVAudioUtil::kNoSound;
    }

    bool isPlaying() const { return soundId != BVAudioUtil::kNoSound; }

private:
    unsigned soundId = BVAudioUtil::kNoSound;
};
