// Play on a disk whose syncs are slow, as a laptop's hard disk, a busy SD card or a home on the network is.
#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>

#include "Engine/storage/Settings.h"
#include "Tests/Support/Game.h"
#include "Tests/Support/TempFolder.h"
#include "Tools/drive/bot/Player.h"
#include "Tools/slowdisk/SlowDisk.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

// The syncs of one write of the settings that folds the logs back: each copy's log twice, and its file once.
constexpr long kSyncsOfAWrite = 6;

}  // namespace

// The saves of the settings, the kitchen's picture of the bowl and the album's photos are all written by other threads.
TEST(SlowDisk, TheThreadThatRunsTheFramesMakesNoSyncInADayOfPlay) {
    const TempFolder data;
    drive::Driver game({.dataDir = data.path()});
    game.frames();
    const long syncsBefore = slowdisk::syncsInAll(), hereBefore = slowdisk::syncsHere();
    drive::Player(game, drive::Player::Way::Bake).finishDay();
    EXPECT_EQ(slowdisk::syncsHere() - hereBefore, 0);
    EXPECT_GT(slowdisk::syncsInAll() - syncsBefore, 0) << "nothing was written";
    EXPECT_TRUE(std::filesystem::exists(data / "materialImage.png")) << "no cake was baked";
}

// The end waits for the write on its way and then for the last state, not for a queue of the commits that came while
// the disk was slow.
TEST(SlowDisk, SIGTERMDuringASlowWriteStillWritesTheLastStateAndWaitsForNoMore) {
    const TempFolder data;
    inOwnProcess([&] {
        slowdisk::setDelay(100ms);
        int frames = 0;
        long syncsAtTheSignal = 0;
        try {
            drive::Driver game({.dataDir = data.path()});
            game.frames();
            game.setFrameWatcher([&] { Settings::getInstance()->setInt("frames_played", ++frames); });
            game.waitUntil([] { return slowdisk::syncsUnderway() > 0; }, "a write");
            game.frames(30);
            syncsAtTheSignal = slowdisk::syncsInAll();
            raise(SIGTERM);
            for (;;) game.frames();
        } catch (const drive::Failure&) {
        }
        // The write on its way and the last one, and what closing the copies syncs as it folds their logs back and
        // removes them: a few writes' worth, where each of the thirty commits that came during the slow write would
        // take one.
        EXPECT_LE(slowdisk::syncsInAll() - syncsAtTheSignal, 5 * kSyncsOfAWrite);
        slowdisk::setDelay({});

        Settings saved;
        ASSERT_TRUE(saved.open(data.path()));
        EXPECT_EQ(saved.getInt("frames_played"), frames);
        EXPECT_GE(frames, 30);
    });
}
