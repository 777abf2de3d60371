#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Gives each test of a run that selects more than one a fresh process of its own, as CTest does, so that none meets
// the singletons of another, nor the JVM that a game starts and that a forked child cannot use. A run of one test, and
// a listing, go on in this process as before.
class OwnProcesses : public testing::Environment {
public:
    // The command line as it came, before GoogleTest took out its flags: each child gets it.
    explicit OwnProcesses(std::vector<std::string> commandLine) : commandLine(std::move(commandLine)) {}

    // Where more than one test is selected, runs them in children and ends the program with their verdict.
    void SetUp() override;

private:
    std::vector<std::string> commandLine;
};

// How many children run at once: one for each CPU that this process may run on, which a container may set below the
// machine's.
unsigned usableCpus();
