#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace engine {

// Runs work away from the game thread, one piece after another in the order posted. Its thread lives only while there
// is work, so nothing is left running when all is done, and a process forked at a quiet moment can use it too. A child
// forked while work is on its way has none of it, so it ends with a line in the log at its first post or wait on the
// queue, rather than wait forever. A queue waits for all its work before it dies.
class WorkQueue {
public:
    WorkQueue();
    WorkQueue(const WorkQueue&) = delete;
    WorkQueue& operator=(const WorkQueue&) = delete;
    ~WorkQueue();

    // Any thread may post. The work is destroyed on the thread that ran it. Work that throws is logged, and the queue
    // goes on with the next piece; whoever needs to know of the failure catches it in the work.
    void post(std::function<void()> work);
    // Returns once everything posted so far, and anything that posted meanwhile, has run.
    void finish();
    // Finishes every queue of the process: what the game does before it lets go of its data folder.
    static void finishAll();

private:
    struct Registry;

    void drain();
    // In the child of a fork, where the queue's thread is not.
    void failIfLeftBehind() const;
    static void lockAllForFork();
    static void unlockAllAfterFork();
    static void unlockAllInChild();

    std::mutex mutex;
    std::condition_variable idle;
    std::deque<std::function<void()>> queue;
    bool running = false;
    bool leftBehind = false;
};

}  // namespace engine
