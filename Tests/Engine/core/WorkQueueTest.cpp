#include "Engine/core/WorkQueue.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace engine;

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
