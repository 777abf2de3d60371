/*
 * Collects work from any thread under a lock and runs it in batches on the game thread.
 */
#include "Engine/core/GameThread.h"

#include <mutex>
#include <utility>
#include <vector>

#include "Engine/core/Immortal.h"

namespace engine {
namespace {

struct PostedWork {
    std::mutex mutex;
    std::vector<std::function<void()>> work;
};

}  // namespace

void runOnGameThread(std::function<void()> work) {
    PostedWork& posted = immortal<PostedWork>();
    const std::lock_guard lock(posted.mutex);
    posted.work.push_back(std::move(work));
}

void runPostedWork() {
    PostedWork& posted = immortal<PostedWork>();
    std::unique_lock lock(posted.mutex);
    // Taking the whole batch and unlocking first lets work post more without a deadlock; that
    // waits for the next call.
    const auto batch = std::exchange(posted.work, {});
    lock.unlock();
    for (const auto& work : batch) work();
}

}  // namespace engine
