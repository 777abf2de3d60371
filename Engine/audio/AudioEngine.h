#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Mixer;

// Plays one piece of music and any number of effects, by asset name. No call waits for a file to be decoded. Without
// a device it is silent but keeps the same account of what is playing. Game thread only.
class AudioEngine {
public:
    // Never 0 or all ones, so callers can use either for "none".
    using SoundId = unsigned int;

    static AudioEngine* getInstance();
    ~AudioEngine();

    // Logs one line if there is no sound device.
    void openDevice();
    void closeDevice();

    void preloadBackgroundMusic(const std::string& name);
    void playBackgroundMusic(const std::string& name, bool loop);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return musicVolume; }
    // The music that is playing or paused; empty if there is none.
    const std::string& getBackgroundMusic() const { return music; }
    bool isBackgroundMusicPlaying() const { return !music.empty() && !musicPaused; }

    void preloadEffect(const std::string& name);
    SoundId playEffect(const std::string& name, bool loop = false);
    void stopEffect(SoundId id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return effectsVolume; }

    // The looped effects that have not been stopped, oldest first.
    std::vector<std::string> getLoopingEffects() const;
    // The latest effects started since the last call, oldest first.
    std::vector<std::string> takePlayedEffects();

private:
    AudioEngine();

    std::unique_ptr<Mixer> mixer;
    std::string music;
    bool musicPaused = false;
    float musicVolume = 1;
    float effectsVolume = 1;
    SoundId lastId = 0;
    std::map<SoundId, std::string> loops;
    std::deque<std::string> played;
};

}  // namespace engine
