#include "Engine/core/WorkQueue.h"

#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstddef>
#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

#include "Tests/Support/LogCapture.h"

using namespace engine;

namespace {

// Long enough for any machine; a queue that hangs is ended by the alarm instead of holding up the run.
constexpr unsigned kSecondsBeforeGivingUp = 30;

// From now on no thread can be started, as when the process has reached its limit.
bool refuseThreads() {
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_clone3, 2, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_clone, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EAGAIN),
    };
    const sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// Exits with 0 if a piece of work that throws is logged and the queue goes on with the next, and its waits return.
void throwThenGoOn(bool withoutThreads) {
    alarm(kSecondsBeforeGivingUp);
    if (withoutThreads && !refuseThreads()) _exit(2);
    const LogCapture log;
    std::vector<int> done;
    std::thread::id ranOn;
    {
        WorkQueue queue;
        queue.post([] { throw std::runtime_error("the disk caught fire"); });
        queue.post([&] {
            ranOn = std::this_thread::get_id();
            done.push_back(1);
        });
        queue.finish();
        queue.post([&] { done.push_back(2); });
    }
    const bool onItsThread = ranOn != std::this_thread::get_id();
    _exit(done == std::vector{1, 2} && onItsThread != withoutThreads && log.count("the disk caught fire") == 1 ? 0 : 1);
}

void waitForTheWorkOnItsWay(WorkQueue& queue) {
    alarm(kSecondsBeforeGivingUp);
    queue.finish();
    _exit(0);
}

}  // namespace

TEST(WorkQueue, RunsWorkInOrderAwayFromThePosterAndFinishesAllOfIt) {
    std::vector<int> done;
    std::thread::id ranOn;
    {
        WorkQueue queue;
        for (int piece = 0; piece < 3; ++piece) {
            queue.post([&, piece] {
                ranOn = std::this_thread::get_id();
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                done.push_back(piece);
                if (piece == 2) queue.post([&] { done.push_back(3); });
            });
        }
        queue.finish();
        EXPECT_EQ(done, (std::vector{0, 1, 2, 3}));
        EXPECT_NE(ranOn, std::this_thread::get_id());

        // A queue that has gone quiet starts again, and dies only once its work is done.
        queue.post([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            done.push_back(4);
        });
    }
    EXPECT_EQ(done.size(), 5u);
}

TEST(WorkQueue, WorkThatThrowsIsLoggedAndTheQueueGoesOnWithOrWithoutItsThread) {
    for (const bool withoutThreads : {false, true})
        EXPECT_EXIT(throwThenGoOn(withoutThreads), testing::ExitedWithCode(0), "") << withoutThreads;
}

TEST(WorkQueue, AChildForkedWhileWorkIsOnItsWayFailsLoudlyRatherThanWaitForever) {
    GTEST_FLAG_SET(death_test_style, "fast");
    std::promise<void> gate;
    WorkQueue queue;
    queue.post([opened = gate.get_future().share()] { opened.wait(); });
    EXPECT_DEATH(waitForTheWorkOnItsWay(queue), "forked");
    gate.set_value();
}
