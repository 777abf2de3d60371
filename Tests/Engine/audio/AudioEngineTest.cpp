/*
 * Plays sounds of a constant level through the real engine and reads the mix back from the file
 * that SDL writes in place of a speaker. Since levels simply add up, the last sample tells which
 * sounds are playing and how loud. The other tests look at the log or the list of loops, where no
 * output is needed.
 */
#include "Engine/audio/AudioEngine.h"

#include <gmock/gmock.h>

#include <thread>

#include "Engine/storage/FileUtils.h"
#include "Tests/Support/BuiltAssets.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempFolder.h"

using namespace engine;
using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

// 8820 bytes of stereo samples at 44.1 kHz that all hold the same level, so that the mix shows who is playing.
std::string steadyWave(int16_t level) {
    // The sizes belong to the sample count: 4410 samples of two bytes make 8820, and 8856 is that
    // plus 36 for the rest of the header. A change to one needs a change to all.
    const uint32_t header[] = {0x46464952, 8856,   0x45564157, 0x20746d66, 16,  0x00020001,
                               44100,      176400, 0x00100004, 0x61746164, 8820};
    const std::vector<int16_t> samples(4410, level);
    return std::string(reinterpret_cast<const char*>(header), sizeof header) +
           std::string(reinterpret_cast<const char*>(samples.data()), 8820);
}

// SDL's "disk" driver writes what a speaker would play into a file.
struct AudioEngineTest : testing::Test {
    AudioEngineTest() {
        // The variables must be set before a test opens the device, because SDL reads them at that
        // point.
        setenv("SDL_AUDIODRIVER", "disk", true);
        setenv("SDL_DISKAUDIOFILE", (folder / "heard").c_str(), true);
        FileUtils::getInstance()->setAssetRoot(folder.path());
        folder.write("music.wav", steadyWave(4096));
        folder.write("whisk.wav", steadyWave(512));
    }
    // The body runs before the members are destroyed, so the device stops writing before its
    // folder goes. The engine itself is shared and outlives the fixture.
    ~AudioEngineTest() override { audio.closeDevice(); }

    // The device writes from its own thread and sounds take time to start, so this polls the last
    // two bytes of the file for up to about ten seconds. A file that is not there yet reads as
    // empty and does not match.
    bool settlesAt(int16_t level) {
        for (int tries = 0; tries < 1000; ++tries, std::this_thread::sleep_for(10ms)) {
            const std::string heard = FileUtils::getInstance()->readFile(folder / "heard").value_or("");
            if (heard.ends_with(std::string_view(reinterpret_cast<const char*>(&level), sizeof level))) return true;
        }
        return false;
    }

    const TempFolder folder;
    AudioEngine& audio = *AudioEngine::getInstance();
};

TEST_F(AudioEngineTest, MixesMusicAndLoopsAtTheirVolumes) {
    audio.setBackgroundMusicVolume(0.5f);
    audio.openDevice();
    audio.playBackgroundMusic("music.wav", true);
    const auto first = audio.playEffect("whisk.wav", true);
    audio.playEffect("whisk.wav", true);
    // Half of 4096, plus two loops of the same file at full volume: 3072.
    EXPECT_TRUE(settlesAt(2048 + 512 + 512));

    audio.stopEffect(first);
    audio.setEffectsVolume(0.5f);
    // One loop is left, and the new volume reaches it while it plays: 2048 + 256 = 2304.
    EXPECT_TRUE(settlesAt(2048 + 256));

    audio.pauseBackgroundMusic();
    audio.pauseAllEffects();
    EXPECT_TRUE(settlesAt(0));
    audio.resumeAllEffects();
    EXPECT_TRUE(settlesAt(256));
    audio.resumeBackgroundMusic();
    // The music comes back at its old volume, with no loop left beside it.
    audio.stopAllEffects();
    EXPECT_TRUE(settlesAt(2048));
}

TEST_F(AudioEngineTest, AGarbledSoundIsLoggedOnce) {
    const LogCapture log;
    folder.write("garbled.mp3", "not a sound at all");
    audio.openDevice();
    audio.playEffect("garbled.mp3");
    audio.playEffect("garbled.mp3");
    audio.closeDevice();
    EXPECT_EQ(log.count("garbled.mp3"), 1);
}

TEST_F(AudioEngineTest, EveryBuiltSoundDecodes) {
    const LogCapture log;
    audio.openDevice();
    int sounds = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(builtAssets())) {
        if (file.path().extension() != ".mp3") continue;
        audio.preloadEffect(file.path());
        ++sounds;
    }
    // Closing waits for the decoding.
    audio.closeDevice();
    // Without this, an empty assets folder would pass.
    EXPECT_GT(sounds, 0);
    EXPECT_THAT(log.lines(), testing::IsEmpty());
}

TEST_F(AudioEngineTest, WithoutADeviceItStillKnowsWhatIsPlaying) {
    // Replaces the driver that the fixture chose, so that opening the device fails.
    setenv("SDL_AUDIODRIVER", "none-such", true);
    audio.openDevice();
    const auto whisk = audio.playEffect("whisk.wav", true);
    audio.playEffect("oven.wav", true);
    audio.playEffect("click.wav");
    audio.stopEffect(whisk);
    // The whisk was stopped and the click does not loop. No oven.wav was written to the folder, so
    // the list does not depend on a sound that can be played.
    EXPECT_THAT(audio.getLoopingEffects(), ElementsAre("oven.wav"));
}

}  // namespace
