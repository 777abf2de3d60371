/*
 * Keeps the account of what is playing and forwards each request to the Mixer while there is one.
 * The account is updated whether or not the device is open or the file is found, so the getters do
 * not depend on either. Names are turned into paths here, and an empty path means that nothing is
 * sent on to load or play. Volumes are stored as well, so that openDevice() can hand them to a new
 * mixer; sounds asked for before that are not played again.
 */
#include "Engine/audio/AudioEngine.h"

#include <algorithm>

#include "Engine/audio/Mixer.h"
#include "Engine/storage/FileUtils.h"

namespace engine {
namespace {

// Bounds the list when nobody collects it: the 257th name pushes out the oldest.
constexpr size_t kPlayedEffectsKept = 256;

std::string pathOf(const std::string& name) { return FileUtils::getInstance()->fullPathForFilename(name); }

}  // namespace

AudioEngine* AudioEngine::getInstance() {
    static AudioEngine instance;
    return &instance;
}

// Both are defined here because the unique_ptr needs the complete Mixer type to destroy it.
AudioEngine::AudioEngine() = default;
AudioEngine::~AudioEngine() = default;

void AudioEngine::openDevice() {
    // A second call keeps the open mixer, and a call after a failure tries again.
    if (!mixer) mixer = Mixer::open();
    setBackgroundMusicVolume(musicVolume);
    setEffectsVolume(effectsVolume);
}

// Waits for the mixer's thread to finish what is queued.
void AudioEngine::closeDevice() { mixer.reset(); }

// Music is streamed, so finding the file is all that can be done ahead.
void AudioEngine::preloadBackgroundMusic(const std::string& name) { pathOf(name); }

void AudioEngine::playBackgroundMusic(const std::string& name, bool loop) {
    stopBackgroundMusic();
    music = name;
    const std::string path = pathOf(name);
    if (mixer && !path.empty()) mixer->playMusic(path, loop);
}

void AudioEngine::stopBackgroundMusic() {
    music.clear();
    musicPaused = false;
    if (mixer) mixer->stopMusic();
}

void AudioEngine::pauseBackgroundMusic() {
    musicPaused = true;
    if (mixer) mixer->setMusicPaused(true);
}

void AudioEngine::resumeBackgroundMusic() {
    musicPaused = false;
    if (mixer) mixer->setMusicPaused(false);
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume = std::clamp(volume, 0.f, 1.f);
    if (mixer) mixer->setMusicVolume(musicVolume);
}

void AudioEngine::preloadEffect(const std::string& name) {
    const std::string path = pathOf(name);
    if (mixer && !path.empty()) mixer->preloadEffect(path);
}

AudioEngine::SoundId AudioEngine::playEffect(const std::string& name, bool loop) {
    // Counts from 1, which leaves 0 free. The caller gets an id even if nothing can be heard.
    const SoundId id = ++lastId;
    // Only loops are recorded, since nothing reports back here when a sound ends by itself.
    if (loop) loops[id] = name;
    played.push_back(name);
    if (played.size() > kPlayedEffectsKept) played.pop_front();

    const std::string path = pathOf(name);
    if (mixer && !path.empty()) mixer->playEffect(id, path, loop);
    return id;
}

void AudioEngine::stopEffect(SoundId id) {
    // Erasing an id that is not there, such as that of an unlooped effect, changes nothing.
    loops.erase(id);
    if (mixer) mixer->stopEffect(id);
}

void AudioEngine::stopAllEffects() {
    loops.clear();
    if (mixer) mixer->stopAllEffects();
}

void AudioEngine::pauseAllEffects() {
    if (mixer) mixer->setEffectsPaused(true);
}

void AudioEngine::resumeAllEffects() {
    if (mixer) mixer->setEffectsPaused(false);
}

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume = std::clamp(volume, 0.f, 1.f);
    if (mixer) mixer->setEffectsVolume(effectsVolume);
}

std::vector<std::string> AudioEngine::getLoopingEffects() const {
    std::vector<std::string> names;
    // The map is sorted by id and ids count up, which gives the order of starting.
    for (const auto& [id, name] : loops) names.push_back(name);
    return names;
}

std::vector<std::string> AudioEngine::takePlayedEffects() {
    std::vector<std::string> names(played.begin(), played.end());
    played.clear();
    return names;
}

}  // namespace engine
