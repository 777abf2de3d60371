#include "Engine/core/WorkQueue.h"

#include <system_error>
#include <thread>
#include <utility>

namespace engine {

void WorkQueue::post(std::function<void()> work) {
    std::unique_lock lock(mutex);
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
    idle.wait(lock, [this] { return !running; });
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
        work();
    }
}

}  // namespace engine
