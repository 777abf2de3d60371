/*
 * Runs a test program with SDL kept off real displays and sound devices, and with OwnProcesses set
 * up ahead of the tests.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "Tests/Support/OwnProcesses.h"

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    // InitGoogleTest() edits argv in place, so the copy must come first.
    const std::vector<std::string> commandLine(argv, argv + argc);
    testing::InitGoogleTest(&argc, argv);
    // GoogleTest owns the environments that it is given.
    testing::AddGlobalTestEnvironment(std::make_unique<OwnProcesses>(commandLine).release());
    return RUN_ALL_TESTS();
}
