/*
 * Turns each public call into a command, with its arguments copied, that a single worker thread
 * carries out against SDL_mixer. post() adds to the queue and wakes the worker, and serve() takes
 * commands from the front. The mutex guards only the queue; music, effects and channelIds need no
 * lock because they belong to the worker until the destructor has joined it.
 */
#include "Engine/audio/Mixer.h"

#include <SDL.h>

#include <cmath>

#include "Engine/core/Log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kEveryChannel = -1;
constexpr int kAnyChannel = -1;
constexpr int kForever = -1;

// Maps 0 to 1 onto SDL_mixer's 0 to 128, so 0.5 becomes 64.
int toMixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

}  // namespace

std::unique_ptr<Mixer> Mixer::open() {
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!hasDriver || Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
        logInfo("No sound device, so the game is silent ({})", SDL_GetError());
        // SDL counts the inits of a subsystem, so only one that succeeded is undone.
        if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // As many channels as channelIds has entries, so a channel number is always a valid index into
    // it.
    Mix_AllocateChannels(kChannels);

    auto mixer = std::make_unique<Mixer>();
    // Started once the Mixer exists on the heap, since the thread keeps a plain pointer to it.
    mixer->worker = std::jthread(std::bind_front(&Mixer::serve, mixer.get()));
    return mixer;
}

Mixer::~Mixer() {
    // The order matters: the worker must be done before the sounds it uses are freed, and the
    // sounds must be freed before the audio is closed.
    worker.request_stop();
    worker.join();
    music.reset();
    effects.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::post(std::function<void()> command) {
    const std::lock_guard lock(mutex);
    commands.push_back(std::move(command));
    posted.notify_one();
}

void Mixer::serve(std::stop_token stop) {
    std::unique_lock lock(mutex);
    // After a stop request the wait still returns true while commands are queued, so they are all
    // carried out before the loop ends.
    while (posted.wait(lock, stop, [this] { return !commands.empty(); })) {
        const auto command = std::move(commands.front());
        commands.pop_front();
        // Runs the command unlocked, so that post() need not wait while a file is decoded.
        lock.unlock();
        command();
        lock.lock();
    }
    // SDL frees what it keeps for a thread only if it started that thread.
    SDL_TLSCleanup();
}

void Mixer::playMusic(const std::string& path, bool loop) {
    post([this, path, loop] {
        music.reset(Mix_LoadMUS(path.c_str()));
        // Mix_PlayMusic counts plays where Mix_PlayChannel counts repeats, so 1 here and 0 there
        // both mean once.
        if (!music || Mix_PlayMusic(music.get(), loop ? kForever : 1) != 0) logError("{}: {}", path, Mix_GetError());
    });
}

void Mixer::stopMusic() {
    // Freeing music that is playing also halts it.
    post([this] { music.reset(); });
}

void Mixer::setMusicPaused(bool paused) { post(paused ? Mix_PauseMusic : Mix_ResumeMusic); }

void Mixer::setMusicVolume(float volume) {
    post([volume] { Mix_VolumeMusic(toMixerVolume(volume)); });
}

// The chunk stays in `effects` until the Mixer is destroyed, because a channel may still be
// playing it.
Mix_Chunk* Mixer::decoded(const std::string& path) {
    const auto [entry, isNew] = effects.try_emplace(path, nullptr, &Mix_FreeChunk);
    Effect& effect = entry->second;
    if (isNew) {
        effect.reset(Mix_LoadWAV(path.c_str()));
        if (!effect) logError("{}: {}", path, Mix_GetError());
    }
    return effect.get();
}

void Mixer::preloadEffect(const std::string& path) {
    post([this, path] { decoded(path); });
}

void Mixer::playEffect(unsigned int id, const std::string& path, bool loop) {
    post([this, id, path, loop] {
        Mix_Chunk* const effect = decoded(path);
        // With every channel busy this gives -1 and the effect is dropped.
        const int channel = effect ? Mix_PlayChannel(kAnyChannel, effect, loop ? kForever : 0) : -1;
        if (channel >= 0) channelIds[channel] = id;
    });
}

void Mixer::stopEffect(unsigned int id) {
    post([this, id] {
        for (int channel = 0; channel < kChannels; ++channel) {
            // An entry outlives its sound, so a late stop only halts an idle channel; once the
            // channel is reused it holds the newer id.
            if (channelIds[channel] == id) Mix_HaltChannel(channel);
        }
    });
}

void Mixer::stopAllEffects() {
    post([] { Mix_HaltChannel(kEveryChannel); });
}

void Mixer::setEffectsPaused(bool paused) {
    post([paused] { paused ? Mix_Pause(kEveryChannel) : Mix_Resume(kEveryChannel); });
}

void Mixer::setEffectsVolume(float volume) {
    post([volume] { Mix_Volume(kEveryChannel, toMixerVolume(volume)); });
}

}  // namespace engine
