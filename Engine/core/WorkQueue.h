#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace engine {

// Runs work away from the game thread, one piece after another in the order posted. Its thread lives only while there
// is work, so nothing is left running when all is done, and a process forked at a quiet moment can use it too. It
// waits for all its work before it dies.
class WorkQueue {
public:
    WorkQueue() = default;
    WorkQueue(const WorkQueue&) = delete;
    WorkQueue& operator=(const WorkQueue&) = delete;
    ~WorkQueue() { finish(); }

    // Any thread may post. The work is destroyed on the thread that ran it.
    void post(std::function<void()> work);
    // Returns once everything posted so far, and anything that posted meanwhile, has run.
    void finish();

private:
    void drain();

    std::mutex mutex;
    std::condition_variable idle;
    std::deque<std::function<void()>> queue;
    bool running = false;
};

}  // namespace engine
