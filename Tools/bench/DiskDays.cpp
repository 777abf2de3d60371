/*
 * Plays one whole day for each delay in the table below, taking the day's syncs as the difference
 * of running totals and its worst frame from the driver's frame watcher.
 */
#include "Tools/bench/DiskDays.h"

#include "Engine/storage/Settings.h"
#include "Tools/bench/Recorder.h"
#include "Tools/drive/bot/Player.h"
#include "Tools/slowdisk/SlowDisk.h"

namespace bench {
namespace {

// None, a laptop's hard disk or a busy SD card, and a home on the network.
constexpr int kSyncDelaysMillis[] = {0, 15, 40};

}  // namespace

std::vector<DiskDay> playDaysOnSlowDisks(drive::Driver& driver) {
    drive::Player player(driver, drive::Player::Way::Bake);
    // Gets the day in progress out of the way, so that each measured day is played from its start.
    player.finishDay();
    std::vector<DiskDay> days;
    for (const int delay : kSyncDelaysMillis) {
        slowdisk::setDelay(std::chrono::milliseconds(delay));
        DiskDay day{.syncDelayMillis = delay, .day = engine::Settings::getInstance()->getInt("THIS_DAY_KEY")};
        driver.setFrameWatcher(
            [&] { day.worstFrameMillis = std::max(day.worstFrameMillis, toMillis(driver.getFrameTime())); });
        const long syncsBefore = slowdisk::syncsInAll(), hereBefore = slowdisk::syncsHere();
        player.finishDay();
        // The watcher refers to `day`, so it has to go before this turn of the loop ends.
        driver.setFrameWatcher({});
        day.syncs = slowdisk::syncsInAll() - syncsBefore;
        day.frameThreadSyncs = slowdisk::syncsHere() - hereBefore;
        days.push_back(day);
    }
    slowdisk::setDelay({});
    return days;
}

}  // namespace bench
