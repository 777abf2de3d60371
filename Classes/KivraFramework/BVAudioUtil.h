#pragma once

#include <string>
#include <vector>

inline constexpr const char* KEY_ALL_AUDIO = "AllAudio";
inline constexpr const char* KEY_VOICE_AUDIO = "VoiceAudio";
inline constexpr const char* KEY_BG_MUSIC = "BgMusic";
inline constexpr const char* KEY_EFFECT_MUSIC = "EffectMusic";
inline constexpr const char* KEY_BG_VOLUME = "BgVolume";
inline constexpr const char* KEY_EFFECT_VOLUME = "EffectVolume";
inline constexpr const char* KEY_BG_VOLUME_CHOSEN = "BgVolumeChosen";

// Plays all of the game's music and effects, subject to the player's switches and volumes. Opening, closing and
// switching save those; the volume setters do not.
class BVAudioUtil {
public:
    // The id of an effect that was not played. Stopping it stops nothing.
    static constexpr unsigned kNoSound = 0xFFFFFFFF;

    static BVAudioUtil* getInstance();
    BVAudioUtil() { loadAudioConfig(); }

    void loadAudioConfig();
    void saveAudioConfig();
    void exitStopAndSaveConfig();

    void preloadBackgroundMusic(const std::string& path);
    void preloadEffect(const std::string& path);
    void preloadAllEffects() {}

    // Loops the tune, without restarting it if it is the current one, at half volume unless the player has chosen
    // another. An empty path stops the music.
    void playBackGroundMusic(const std::string& path);
    void stopBackGroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();

    unsigned playEffect(const std::string& path, bool loop = false);
    unsigned playEffectWithStop(const std::string& path, bool loop, unsigned soundId);
    void playRandomEffect(const std::vector<std::string>& paths);
    // A voice clip: no other one starts for `duration` seconds.
    void playModelEffect(const std::string& path, float duration);
    void stopEffectBySoundId(unsigned soundId);
    void stopEffectByPath(const std::string&) {}
    void stopAllEffect();

    // For a caller that would rather count frames: from the 240th call on, each call lets the next voice clip play.
    void update(float dt);

    void openAllAudio();
    void openBgMusic();
    void openAllEffect();
    void closeAllAudio();
    void closeBgMusic();
    void closeAllEffect();
    void switchAllAudio();
    void switchAllAudioByVoice();

    // Each is ignored while its switch is off.
    void setBgMusicVolume(float volume);
    void setEffectMusicVolume(float volume);
    // Sets both, as the player's choice: the next tune keeps it.
    void chooseVolume(float volume);

    bool getAudioState() const { return allAudioOn && voiceOn; }
    bool getBgMusicState() const { return musicOn; }
    bool getEffectState() const { return effectsOn; }
    float getBgVolume() const { return musicVolume; }

private:
    void startCurrentMusic();

    bool allAudioOn = true;
    bool voiceOn = true;
    bool musicOn = true;
    bool effectsOn = true;
    float musicVolume = 1;
    float effectsVolume = 1;
    bool musicVolumeChosen = false;
    std::string currentMusic;
    std::string modelEffect;
    int steps = 0;
};

// Plays an effect once.
inline void playSound(const std::string& path) { BVAudioUtil::getInstance()->playEffect(path); }
inline void playButtonSound() { playSound("sounds/ui/button2.mp3"); }
