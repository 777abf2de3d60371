/*
 * Runs the selected tests in children that execute this same program again, and reports on them in
 * GoogleTest's style. SetUp() lists the tests and gives them to a new Round for each repeat, which
 * starts children side by side, collects them in the order they end and returns the names that
 * failed. A child's command line selects one test, so its own SetUp() returns early and GoogleTest
 * runs that test as usual. The parent ends inside SetUp() with the combined verdict.
 */
#include "Tests/Support/OwnProcesses.h"

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

struct Child {
    std::string test;
    // Where its output waits until it ends, so that children running side by side do not mix theirs.
    FILE* output;
    Clock::time_point start;
};

long long millisecondsSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

std::vector<std::string> selectedTests() {
    std::vector<std::string> tests;
    const testing::UnitTest& run = *testing::UnitTest::GetInstance();
    for (int i = 0; i < run.total_test_suite_count(); ++i) {
        const testing::TestSuite& suite = *run.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j) {
            const testing::TestInfo& test = *suite.GetTestInfo(j);
            // GoogleTest has applied its filter and shard by the time environments are set up.
            // Suite "Shop" and test "Opens" give "Shop.Opens", the form that --gtest_filter takes.
            if (test.should_run()) tests.push_back(std::string(suite.name()) + "." + test.name());
        }
    }
    return tests;
}

// One pass over the selected tests, with a child for each usable CPU at most at a time.
class Round {
public:
    Round(const std::vector<std::string>& commandLine, const std::vector<std::string>& tests)
        : commandLine(commandLine), tests(tests) {}

    // The tests that failed.
    std::vector<std::string> run() {
        const std::size_t most = usableCpus();
        for (const std::string& test : tests) {
            if (running.size() == most) finishOne();
            start(test);
        }
        while (!running.empty()) finishOne();
        return failed;
    }

private:
    void start(const std::string& test) {
        // GoogleTest takes the last of a flag given twice.
        std::vector<std::string> arguments = commandLine;
        arguments.push_back("--gtest_filter=" + test);
        // The parent does the repeating, so a repeat flag in the copied command line must not
        // multiply the child's run.
        arguments.push_back("--gtest_repeat=1");
        // These pointers lead into the strings of `arguments`, which must not change from here
        // until execv().
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);

        FILE* const output = std::tmpfile();
        // Counts as a failure of this test alone, and the round goes on with the next.
        if (!output) return fail(test, "cannot hold its output");
        std::fflush(nullptr);
        const pid_t pid = fork();
        if (pid == 0) {
            dup2(fileno(output), STDOUT_FILENO);
            dup2(fileno(output), STDERR_FILENO);
            // Finds the program whatever the working directory or argv[0] is.
            execv("/proc/self/exe", argv.data());
            // Reached only if execv() fails. The code is not 0, so finishOne() reports the test as
            // failed.
            _exit(127);
        }
        if (pid < 0) {
            std::fclose(output);
            return fail(test, "cannot start its process");
        }
        running.emplace(pid, Child{test, output, Clock::now()});
    }

    void finishOne() {
        int status = 0;
        const pid_t pid = waitpid(-1, &status, 0);
        // No child can be waited for any more. Each test still listed fails, and the emptied map
        // lets the last loop of run() end.
        if (pid < 0 && errno != EINTR) {
            for (const auto& entry : running) {
                std::fclose(entry.second.output);
                fail(entry.second.test, "its process was lost");
            }
            running.clear();
        }
        const auto found = running.find(pid);
        // An interrupted wait gives -1, which is never a key in the map, so nothing is reported
        // for it.
        if (found == running.end()) return;
        // Copied because erase() destroys the entry.
        const Child child = found->second;
        running.erase(found);

        const long long milliseconds = millisecondsSince(child.start);
        // A signal or any other exit code is a failure. Only then is the child's output shown;
        // that of a passed test is dropped.
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            std::printf("[       OK ] %s (%lld ms)\n", child.test.c_str(), milliseconds);
        } else {
            // The child wrote through a descriptor that shares this file's position, which now
            // stands at the end of its output.
            std::rewind(child.output);
            char buffer[4096];
            while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, child.output))
                std::fwrite(buffer, 1, read, stdout);
            if (WIFSIGNALED(status)) std::printf("Its process was ended by signal %d.\n", WTERMSIG(status));
            std::printf("[  FAILED  ] %s (%lld ms)\n", child.test.c_str(), milliseconds);
            failed.push_back(child.test);
        }
        std::fclose(child.output);
        std::fflush(stdout);
    }

    void fail(const std::string& test, const char* why) {
        std::printf("[  FAILED  ] %s: %s\n", test.c_str(), why);
        failed.push_back(test);
    }

    // References, so both vectors must outlive the round, as they do in SetUp().
    const std::vector<std::string>& commandLine;
    const std::vector<std::string>& tests;
    std::map<pid_t, Child> running;
    std::vector<std::string> failed;
};

}  // namespace

unsigned usableCpus() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    // At least 1: with a limit of 0, run() would find the limit reached only while no child runs,
    // and so would start the rest without bound.
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) return std::max(1, CPU_COUNT(&allowed));
    // hardware_concurrency() may return 0 when the count is unknown.
    return std::max(1u, std::thread::hardware_concurrency());
}

void OwnProcesses::SetUp() {
    const std::vector<std::string> tests = selectedTests();
    // Also the way through for each child, and for a selection that is empty.
    if (tests.size() <= 1) return;

    // A child is given its one test by name, which a shard might not hold.
    unsetenv("GTEST_TOTAL_SHARDS");
    unsetenv("GTEST_SHARD_INDEX");
    const int repeat = GTEST_FLAG_GET(repeat);
    bool anyFailed = false;
    // A negative repeat goes round until the program is stopped from outside; 3 gives rounds 1, 2
    // and 3.
    for (int round = 1; repeat < 0 || round <= repeat; ++round) {
        if (repeat != 1) std::printf("\nRound %d of the tests, each in a process of its own.\n", round);
        std::printf("[----------] %zu tests, each in a process of its own\n", tests.size());
        const Clock::time_point start = Clock::now();
        const std::vector<std::string> failed = Round(commandLine, tests).run();
        std::printf("[==========] %zu tests ran. (%lld ms total)\n", tests.size(), millisecondsSince(start));
        std::printf("[  PASSED  ] %zu tests.\n", tests.size() - failed.size());
        if (failed.empty()) continue;
        // Kept across rounds, so a later round that passes does not hide this failure from the
        // exit code.
        anyFailed = true;
        std::printf("[  FAILED  ] %zu tests, listed below:\n", failed.size());
        // Goes through `tests` rather than `failed`, to list them in the order of selection and
        // not in that of ending.
        for (const std::string& test : tests)
            if (std::ranges::find(failed, test) != failed.end()) std::printf("[  FAILED  ] %s\n", test.c_str());
        std::printf("\n%2zu FAILED TESTS\n", failed.size());
    }
    // _Exit() need not flush stdio, so the report is written out first.
    std::fflush(nullptr);
    // No test has run in this process, so there is nothing to tidy up.
    std::_Exit(anyFailed ? EXIT_FAILURE : EXIT_SUCCESS);
}
