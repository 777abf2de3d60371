// Play on a disk whose syncs are slow, as a laptop's hard disk, a busy SD card or a home on the network is.
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "Engine/storage/Settings.h"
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
    int told[2];
    ASSERT_EQ(pipe(told), 0);
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        close(told[0]);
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
        const std::string report = fmt::format("{} {}", frames, slowdisk::syncsInAll() - syncsAtTheSignal);
        _exit(write(told[1], report.data(), report.size()) == std::ssize(report) ? 0 : 1);
    }
    close(told[1]);
    std::string report;
    for (char c; read(told[0], &c, 1) == 1;) report += c;
    close(told[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "it was ended at once";

    int frames = 0;
    long syncsOnTheWayOut = 0;
    ASSERT_EQ(std::sscanf(report.c_str(), "%d %ld", &frames, &syncsOnTheWayOut), 2) << report;
    Settings saved;
    ASSERT_TRUE(saved.open(data.path()));
    EXPECT_EQ(saved.getInt("frames_played"), frames);
    EXPECT_GE(frames, 30);
    // The write on its way and the last one, and what closing the copies syncs as it folds their logs back and removes
    // them: a few writes' worth, where each of the thirty commits that came during the slow write would take one.
    EXPECT_LE(syncsOnTheWayOut, 5 * kSyncsOfAWrite);
}
