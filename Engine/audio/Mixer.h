#pragma once

#include <SDL_mixer.h>

#include <array>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

namespace engine {

// AudioEngine's device. SDL_mixer is locked for as long as it decodes a file, so every command is carried out on a
// thread of this class, in the order given, and the caller never waits.
class Mixer {
public:
    // Null, with one line in the log, if there is no sound device.
    static std::unique_ptr<Mixer> open();
    ~Mixer();

    void playMusic(const std::string& path, bool loop);
    void stopMusic();
    void setMusicPaused(bool paused);
    void setMusicVolume(float volume);

    void preloadEffect(const std::string& path);
    void playEffect(unsigned int id, const std::string& path, bool loop);
    void stopEffect(unsigned int id);
    void stopAllEffects();
    void setEffectsPaused(bool paused);
    void setEffectsVolume(float volume);

private:
    static constexpr int kChannels = 32;
    using Music = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;
    using Effect = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

    void post(std::function<void()> command);
    void serve(std::stop_token stop);
    Mix_Chunk* decoded(const std::string& path);

    // Touched only by commands. A file that cannot be decoded is kept as null, so that it is logged once.
    Music music{nullptr, &Mix_FreeMusic};
    std::unordered_map<std::string, Effect> effects;
    std::array<unsigned int, kChannels> channelIds{};

    std::mutex mutex;
    std::condition_variable_any posted;
    std::deque<std::function<void()>> commands;
    std::jthread worker;
};

}  // namespace engine
