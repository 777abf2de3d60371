#pragma once

#include <vector>

#include "Tools/drive/Driver.h"

namespace bench {

// A whole day of play with every sync of the disk slowed by so much.
struct DiskDay {
    int syncDelayMillis = 0;
    int day = 0;
    // From the frame's input to its end, with its commit, but without drawing it, which the scenes' times tell.
    double worstFrameMillis = 0;
    long syncs = 0;
    // Those made on the thread that runs the frames, which waits for each.
    long frameThreadSyncs = 0;
};

// Plays the day in progress to its end, and then one whole day at each delay, from none up.
std::vector<DiskDay> playDaysOnSlowDisks(drive::Driver& driver);

}  // namespace bench
