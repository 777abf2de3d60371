/*
 * Takes the place of fsync() and fdatasync(): both go through delayed, which counts the call,
 * sleeps for the set delay and then calls the next definition of the same name. The query
 * functions read the counters it keeps.
 */
#include "Tools/slowdisk/SlowDisk.h"

#include <dlfcn.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <thread>

namespace slowdisk {
namespace {

int delayFromEnvironment() {
    const char* text = std::getenv("CAKE_SHOP_SYNC_DELAY_MS");
    // Text that is not a number gives 0, as if the variable were unset.
    return text ? std::atoi(text) : 0;
}

std::atomic<int> delayMillis = delayFromEnvironment();
std::atomic<long> all = 0;
std::atomic<int> underway = 0;
thread_local long here = 0;

using Sync = int (*)(int);

int delayed(const char* name, int file) {
    static_assert(std::atomic<int>::is_always_lock_free && std::atomic<long>::is_always_lock_free);
    ++here;
    ++all;
    ++underway;
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMillis.load()));
    // Looked up at each call, which costs nothing beside a sync, so that a sync during the loading of libraries works.
    const auto real = reinterpret_cast<Sync>(dlsym(RTLD_NEXT, name));
    // With no further definition to call, the caller gets -1 and ENOSYS.
    const int result = real ? real(file) : (errno = ENOSYS, -1);
    const int error = errno;
    --underway;
    // Put back last, so that the caller sees the error of the sync itself.
    errno = error;
    return result;
}

}  // namespace

void setDelay(std::chrono::milliseconds delay) { delayMillis = static_cast<int>(delay.count()); }

long syncsInAll() { return all; }

long syncsHere() { return here; }

int syncsUnderway() { return underway; }

}  // namespace slowdisk

extern "C" {

int fsync(int file) { return slowdisk::delayed("fsync", file); }

int fdatasync(int file) { return slowdisk::delayed("fdatasync", file); }
}
