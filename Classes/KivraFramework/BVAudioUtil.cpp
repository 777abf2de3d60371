/*
 * Keeps the player's audio switches and volumes, loads them from Settings and saves them there,
 * and passes sounds on to the audio engine. The volume fields hold what is to be heard with the
 * switches on, while the engine's own volume may be 0 because of a switch. The current tune is
 * remembered even when it may not play, so opening the music later can start it. A voice clip
 * holds a single slot, which a timer or update() frees.
 */
#include "Classes/KivraFramework/BVAudioUtil.h"

#include <algorithm>

#include "Engine/audio/AudioEngine.h"
#include "Engine/core/Immortal.h"
#include "Engine/core/Log.h"
#include "Engine/core/Random.h"
#include "Engine/scene/Director.h"
#include "Engine/storage/Settings.h"

using namespace engine;

namespace {

AudioEngine& audio() { return *AudioEngine::getInstance(); }

}  // namespace

BVAudioUtil* BVAudioUtil::getInstance() { return &immortal<BVAudioUtil>(); }

void BVAudioUtil::loadAudioConfig() {
    const Settings& settings = *Settings::getInstance();
    allAudioOn = settings.getBool(KEY_ALL_AUDIO, true);
    voiceOn = settings.getBool(KEY_VOICE_AUDIO, true);
    musicOn = settings.getBool(KEY_BG_MUSIC, true);
    effectsOn = settings.getBool(KEY_EFFECT_MUSIC, true);
    musicVolume = settings.getFloat(KEY_BG_VOLUME, 1);
    effectsVolume = settings.getFloat(KEY_EFFECT_VOLUME, 1);
    musicVolumeChosen = settings.getBool(KEY_BG_VOLUME_CHOSEN);
    // A closed switch mutes the engine but leaves the field alone, so a later save does not lose
    // the stored volume.
    audio().setBackgroundMusicVolume(musicOn ? musicVolume : 0);
    audio().setEffectsVolume(effectsOn ? effectsVolume : 0);
}

void BVAudioUtil::saveAudioConfig() {
    Settings& settings = *Settings::getInstance();
    settings.setBool(KEY_ALL_AUDIO, allAudioOn);
    settings.setBool(KEY_VOICE_AUDIO, voiceOn);
    settings.setBool(KEY_BG_MUSIC, musicOn);
    settings.setBool(KEY_EFFECT_MUSIC, effectsOn);
    settings.setFloat(KEY_BG_VOLUME, musicVolume);
    settings.setFloat(KEY_EFFECT_VOLUME, effectsVolume);
    settings.setBool(KEY_BG_VOLUME_CHOSEN, musicVolumeChosen);
}

void BVAudioUtil::exitStopAndSaveConfig() {
    stopAllEffect();
    stopBackGroundMusic();
    saveAudioConfig();
}

void BVAudioUtil::preloadBackgroundMusic(const std::string& path) { audio().preloadBackgroundMusic(path); }

void BVAudioUtil::preloadEffect(const std::string& path) { audio().preloadEffect(path); }

void BVAudioUtil::playBackGroundMusic(const std::string& path) {
    constexpr float kStartingVolume = 0.5f;
    const bool changed = std::exchange(currentMusic, path) != path;
    if (!allAudioOn || !musicOn) return;
    // A repeat of the current tune is neither stopped nor started; only its volume is set again.
    if (changed || path.empty()) stopBackGroundMusic();
    if (path.empty()) return;
    if (changed) startCurrentMusic();
    // Until the player has chosen a volume, this makes musicVolume itself 0.5, and the next save
    // stores that.
    setBgMusicVolume(musicVolumeChosen ? musicVolume : kStartingVolume);
}

void BVAudioUtil::startCurrentMusic() {
    if (!currentMusic.empty()) audio().playBackgroundMusic(currentMusic, true);
}

void BVAudioUtil::stopBackGroundMusic() { audio().stopBackgroundMusic(); }

void BVAudioUtil::pauseBackgroundMusic() { audio().pauseBackgroundMusic(); }

void BVAudioUtil::resumeBackgroundMusic() {
    if (allAudioOn && musicOn) audio().resumeBackgroundMusic();
}

unsigned BVAudioUtil::playEffect(const std::string& path, bool loop) {
    return allAudioOn && effectsOn ? audio().playEffect(path, loop) : kNoSound;
}

unsigned BVAudioUtil::playEffectWithStop(const std::string& path, bool loop, unsigned soundId) {
    // With effects off nothing is stopped here, and the caller gets kNoSound back.
    if (allAudioOn && effectsOn) stopEffectBySoundId(soundId);
    return playEffect(path, loop);
}

void BVAudioUtil::playRandomEffect(const std::vector<std::string>& paths) {
    // With no paths the range below would run from 0 to -1.
    if (paths.empty()) return;
    const int index = Random::between(0, int(paths.size()) - 1);
    logDebug("================>index:{}", index);
    playEffect(paths[index]);
}

// A non-empty modelEffect marks the slot as taken, even when the switches keep the clip from
// playing. A request made meanwhile is dropped, not queued.
void BVAudioUtil::playModelEffect(const std::string& path, float duration) {
    if (!modelEffect.empty()) {
        logDebug("model effect is playing.");
        return;
    }
    modelEffect = path;
    playEffect(path);
    Director::getInstance()->getScheduler()->schedule(this, "QMVAudio", [this](float) { modelEffect.clear(); },
                                                      {.delay = duration, .repeats = false});
}

void BVAudioUtil::stopEffectBySoundId(unsigned soundId) { audio().stopEffect(soundId); }

void BVAudioUtil::stopAllEffect() { audio().stopAllEffects(); }

void BVAudioUtil::update(float) {
    constexpr int kModelEffectSteps = 240;
    // Capped so that the count cannot overflow. It is never set back, so once it reaches 240 it
    // stays there.
    steps = std::min(steps + 1, kModelEffectSteps);
    if (steps == kModelEffectSteps) modelEffect.clear();
}

void BVAudioUtil::openAllAudio() {
    // Set first, because both calls below save the settings, this switch included.
    allAudioOn = true;
    openBgMusic();
    openAllEffect();
}

// A switch that was off at launch left its volume at 0 in the engine, so opening it brings that back too.

void BVAudioUtil::openBgMusic() {
    // Must come before the volume, which setBgMusicVolume ignores while musicOn is false. With
    // voiceOn false the engine's volume is left as it is, though the tune still starts.
    musicOn = true;
    if (voiceOn) setBgMusicVolume(musicVolume);
    saveAudioConfig();
    startCurrentMusic();
}

void BVAudioUtil::openAllEffect() {
    effectsOn = true;
    if (voiceOn) setEffectMusicVolume(effectsVolume);
    saveAudioConfig();
}

void BVAudioUtil::closeAllAudio() {
    allAudioOn = false;
    closeBgMusic();
    closeAllEffect();
}

void BVAudioUtil::closeBgMusic() {
    stopBackGroundMusic();
    musicOn = false;
    saveAudioConfig();
}

void BVAudioUtil::closeAllEffect() {
    stopAllEffect();
    effectsOn = false;
    saveAudioConfig();
}

void BVAudioUtil::switchAllAudio() {
    playEffect("sounds/ui/bt_common.mp3");
    allAudioOn = !allAudioOn;
    if (allAudioOn) {
        startCurrentMusic();
    } else {
        stopBackGroundMusic();
        stopAllEffect();
    }
    saveAudioConfig();
}

// Mutes through the engine's volumes alone: nothing is stopped, and the fields keep the volumes to
// bring back.
void BVAudioUtil::switchAllAudioByVoice() {
    voiceOn = !voiceOn;
    audio().setBackgroundMusicVolume(voiceOn ? musicVolume : 0);
    audio().setEffectsVolume(voiceOn ? effectsVolume : 0);
    saveAudioConfig();
}

void BVAudioUtil::setBgMusicVolume(float volume) {
    if (!musicOn) return;
    // Values out of range are pulled in: 1.4 becomes 1.
    musicVolume = std::clamp(volume, 0.f, 1.f);
    audio().setBackgroundMusicVolume(musicVolume);
}

void BVAudioUtil::setEffectMusicVolume(float volume) {
    if (!effectsOn) return;
    effectsVolume = std::clamp(volume, 0.f, 1.f);
    audio().setEffectsVolume(effectsVolume);
}

void BVAudioUtil::chooseVolume(float volume) {
    // Marked only while music is on, since setBgMusicVolume ignores the volume otherwise and there
    // would be no chosen one to keep.
    if (musicOn) musicVolumeChosen = true;
    setBgMusicVolume(volume);
    setEffectMusicVolume(volume);
}
