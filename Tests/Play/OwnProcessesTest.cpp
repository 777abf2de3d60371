#include "Tests/Support/OwnProcesses.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

#include "Tests/Support/Game.h"

// A container may let the process run on fewer CPUs than the machine has.
TEST(OwnProcesses, RunAsManyChildrenAsTheProcessHasCpus) {
    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    std::vector<int> cpus;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &allowed)) cpus.push_back(cpu);

    for (const unsigned count : {1u, 2u}) {
        if (count > cpus.size()) continue;
        inOwnProcess([&] {
            cpu_set_t some;
            CPU_ZERO(&some);
            for (unsigned i = 0; i < count; ++i) CPU_SET(cpus[i], &some);
            ASSERT_EQ(sched_setaffinity(0, sizeof some, &some), 0);
            EXPECT_EQ(usableCpus(), count);
        });
    }
    EXPECT_EQ(usableCpus(), cpus.size());
}

// Each row of a table is told on its own: a part that passes does not fail for a row before it.
TEST(OwnProcesses, APartInItsOwnProcessAnswersOnlyForItself) {
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Only the verdict counts, not the failure told on purpose.
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDOUT_FILENO);
        dup2(nowhere, STDERR_FILENO);
        ADD_FAILURE() << "an earlier row";
        const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
        const int parts = result.total_part_count();
        inOwnProcess([] {});
        std::fflush(nullptr);
        _exit(result.total_part_count() == parts ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the part was blamed for the earlier failure";
}
