#include "Tests/Support/OwnProcesses.h"

#include <gmock/gmock.h>
#include <sched.h>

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
