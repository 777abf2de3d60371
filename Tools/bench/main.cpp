// bench: plays through the game's busiest scenes at 1280x720, and then whole days on disks of slower and slower syncs,
// and prints how long their frames took, and the syncs of each day, as one JSON object.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Engine/audio/AudioEngine.h"
#include "Tools/bench/DiskDays.h"
#include "Tools/bench/Tour.h"

namespace {

// The least time that this share of the frames kept to.
double percentile(bench::Times times, double share) {
    std::ranges::sort(times);
    return times.at(std::ceil(share * times.size()) - 1);
}

std::string toJson(const bench::Recorder& recorder, const std::vector<bench::DiskDay>& days) {
    std::vector<std::string> scenes, disks;
    for (const auto& [name, times] : recorder.getScenes()) {
        scenes.push_back(fmt::format(R"(  "{}": {{"median_ms": {:.2f}, "p99_ms": {:.2f}, "worst_ms": {:.2f}}})", name,
                                     percentile(times, 0.5), percentile(times, 0.99), percentile(times, 1)));
    }
    for (const bench::DiskDay& day : days) {
        disks.push_back(fmt::format(
            R"(  {{"sync_delay_ms": {}, "day": {}, "worst_frame_ms": {:.2f}, "syncs": {}, "frame_thread_syncs": {}}})",
            day.syncDelayMillis, day.day, day.worstFrameMillis, day.syncs, day.frameThreadSyncs));
    }
    return fmt::format("{{\"fill_ms\": {:.2f}, \"scenes\": {{\n{}\n}}, \"slow_disk_days\": [\n{}\n]}}",
                       percentile(recorder.getFills(), 0.5), fmt::join(scenes, ",\n"), fmt::join(disks, ",\n"));
}

}  // namespace

int main() {
    // Sounds are decoded and mixed as they are for a player, but not heard.
    setenv("SDL_AUDIODRIVER", "dummy", true);
    try {
        drive::Driver driver({});
        engine::AudioEngine::getInstance()->openDevice();
        bench::Recorder recorder(driver);
        bench::playTour(driver, recorder);
        // The days take the frames over from the recorder.
        const std::vector<bench::DiskDay> days = bench::playDaysOnSlowDisks(driver);
        fmt::print("{}\n", toJson(recorder, days));
        return 0;
    } catch (const drive::Failure& failure) {
        fmt::print(stderr, "bench: {}\n", failure.what());
        return 1;
    }
}
