#include "Engine/core/WorkQueue.h"

#include <pthread.h>

#include <cstdlib>
#include <exception>
#include <set>
#include <system_error>
#include <thread>
#include <utility>

#include "Engine/core/Immortal.h"
#include "Engine/core/Log.h"

namespace engine {

// Every queue alive, so that all can be finished at once, and so that a forked child knows which have lost work.
struct WorkQueue::Registry {
    Registry() { pthread_atfork(&lockAllForFork, &unlockAllAfterFork, &unlockAllInChild); }

    std::mutex mutex;
    // In the order of their addresses, which is the order in which a fork locks them.
    std::set<WorkQueue*> queues;
};

namespace {

void logFailure(const char* cause) noexcept {
    try {
        logError("Work off the game thread failed: {}", cause);
    } catch (...) {
    }
}

void run(const std::function<void()>& work) noexcept {
    try {
        work();
    } catch (const std::exception& error) {
        logFailure(error.what());
    } catch (...) {
        logFailure("an unknown exception");
    }
}

}  // namespace

WorkQueue::WorkQueue() {
    auto& registry = immortal<Registry>();
    const std::lock_guard lock(registry.mutex);
    registry.queues.insert(this);
}

WorkQueue::~WorkQueue() {
    finish();
    auto& registry = immortal<Registry>();
    const std::lock_guard lock(registry.mutex);
    registry.queues.erase(this);
}

void WorkQueue::post(std::function<void()> work) {
    std::unique_lock lock(mutex);
    failIfLeftBehind();
    queue.push_back(std::move(work));
    if (std::exchange(running, true)) return;
    try {
        std::thread(&WorkQueue::drain, this).detach();
    } catch (const std::system_error&) {
        // Where no thread can be had, the work is done here and now.
        lock.unlock();
        drain();
    }
}

void WorkQueue::finish() {
    std::unique_lock lock(mutex);
    failIfLeftBehind();
    idle.wait(lock, [this] { return !running; });
}

void WorkQueue::finishAll() {
    auto& registry = immortal<Registry>();
    const std::lock_guard lock(registry.mutex);
    for (WorkQueue* queue : registry.queues) queue->finish();
}

void WorkQueue::drain() {
    for (;;) {
        std::function<void()> work;
        {
            const std::lock_guard lock(mutex);
            if (queue.empty()) {
                running = false;
                idle.notify_all();
                return;
            }
            work = std::move(queue.front());
            queue.pop_front();
        }
        run(work);
    }
}

void WorkQueue::failIfLeftBehind() const {
    if (!leftBehind) return;
    logError("This process was forked while work was on its way off the game thread; that work stayed behind");
    std::abort();
}

// A fork takes every queue at a moment when none is halfway through a change.
void WorkQueue::lockAllForFork() {
    auto& registry = immortal<Registry>();
    registry.mutex.lock();
    for (WorkQueue* queue : registry.queues) queue->mutex.lock();
}

void WorkQueue::unlockAllAfterFork() {
    auto& registry = immortal<Registry>();
    for (WorkQueue* queue : registry.queues) queue->mutex.unlock();
    registry.mutex.unlock();
}

void WorkQueue::unlockAllInChild() {
    for (WorkQueue* queue : immortal<Registry>().queues) queue->leftBehind = queue->running;
    unlockAllAfterFork();
}

}  // namespace engine
