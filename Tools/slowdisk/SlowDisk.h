// A disk whose syncs take longer, as a laptop's hard disk, a busy SD card or a home on the network does. A program that
// links this library, or is started with it in LD_PRELOAD, has every fsync() and fdatasync() of the process, those of
// the libraries among them, delayed and counted. CAKE_SHOP_SYNC_DELAY_MS in the environment gives the delay to start
// with; without it the syncs are only counted.
#pragma once

#include <chrono>

namespace slowdisk {

void setDelay(std::chrono::milliseconds delay);

// Since the process started.
long syncsInAll();
// Made by the calling thread.
long syncsHere();
// Those that are waiting on their delay or on the disk at this moment.
int syncsUnderway();

}  // namespace slowdisk
