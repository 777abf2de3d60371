#include "Engine/storage/Settings.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>

#include "Engine/core/Random.h"
#include "Engine/storage/FileUtils.h"
#include "Tests/Support/TempFolder.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using Problem = Settings::Problem;
namespace fs = std::filesystem;

namespace {

// One run of the game.
struct GameRun : Settings {
    explicit GameRun(const TempFolder& folder) {
        EXPECT_TRUE(open(folder.path()));
        setProblemHandler([this](Problem problem) { problems.push_back(problem); });
    }

    void save(int coins) {
        setInt("coins", coins);
        commit();
    }

    std::vector<Problem> problems;
};

std::string bytesOf(const std::string& path) { return FileUtils::getInstance()->readFile(path).value_or(""); }

TEST(Settings, KeepsCommittedValuesOfEveryTypeAndNothingElse) {
    const TempFolder folder;
    const std::string text("'; DROP TABLE settings; \0\xff", 26);
    {
        GameRun run(folder);
        run.setBool("flag", false);
        run.setInt("count", INT_MIN);
        run.setFloat("volume", 0.1f);
        run.setDouble("time", 1798305464123.0);
        run.setString(text, text);
        run.commit();
        run.setInt("half a purchase", 1);
    }
    const GameRun run(folder);
    EXPECT_FALSE(run.getBool("flag", true));
    EXPECT_EQ(run.getInt("count"), INT_MIN);
    EXPECT_EQ(run.getFloat("volume"), 0.1f);
    EXPECT_EQ(run.getDouble("time"), 1798305464123.0);
    EXPECT_EQ(run.getString(text), text);
    EXPECT_EQ(run.getInt("half a purchase", 7), 7);
    EXPECT_THAT(run.problems, IsEmpty());
}

TEST(Settings, RefusesAFolderThatIsInUse) {
    const TempFolder folder;
    GameRun first(folder);
    Settings second;
    EXPECT_FALSE(second.open(folder.path()));
    first.close();
    EXPECT_TRUE(second.open(folder.path()));
}

TEST(Settings, AProcessKilledAtAnyMomentLeavesWholePairs) {
    const TempFolder folder;
    int lastCount = 0;
    for (int kills = 0; kills < 60 || lastCount == 0; ++kills) {
        const pid_t child = fork();
        if (child == 0) {
            for (GameRun run(folder);; run.commit()) {
                run.setInt("bought", run.getInt("bought") + 1);
                run.setString("padding", std::string(Random::between(0, 20000), 'x'));
                run.setInt("spent", run.getInt("spent") + 1);
            }
        }
        usleep(Random::between(0, 30000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const GameRun run(folder);
        ASSERT_THAT(run.problems, IsEmpty());
        ASSERT_EQ(run.getInt("bought"), run.getInt("spent"));
        ASSERT_GE(run.getInt("bought"), lastCount);
        lastCount = run.getInt("bought");
    }
}

TEST(Settings, ADamagedStoreIsSetAsideAndNothingIsLost) {
    using Damage = std::string (*)(std::string);
    const Damage damages[] = {
        [](std::string bytes) { return bytes.replace(0, 16, 16, 'x'); },
        [](std::string bytes) { return bytes.replace(4096, 64, 64, '\xff'); },
        [](std::string bytes) { return bytes.replace(bytes.find("CREATE"), 6, "CRUMBS"); },
        [](std::string bytes) { return bytes.substr(0, 4096); },
    };
    const TempFolder folder;
    int round = 0;
    for (const Damage damage : damages) {
        GameRun(folder).save(++round);
        const std::string damaged = damage(bytesOf(folder / "settings.db"));
        folder.write("settings.db", damaged);

        const GameRun run(folder);
        EXPECT_EQ(run.getInt("coins"), round);
        EXPECT_THAT(run.problems, ElementsAre(Problem::Restored));
        EXPECT_TRUE(bytesOf(folder / ("settings.db.damaged-" + std::to_string(round))) == damaged) << round;
    }

    folder.write("settings.db", "");
    EXPECT_EQ(GameRun(folder).getInt("coins"), round);

    for (const char* name : {"settings.db", "settings-spare.db"}) folder.write(name, std::string(5000, 'x'));
    EXPECT_THAT(GameRun(folder).problems, ElementsAre(Problem::Lost));
    EXPECT_THAT(GameRun(folder).problems, IsEmpty());
}

TEST(Settings, AFullDiskIsReportedOnceAndSavingGoesOnWhenThereIsRoom) {
    const TempFolder folder;
    GameRun(folder).save(1);
    {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit roomy;
        getrlimit(RLIMIT_FSIZE, &roomy);
        const rlimit full{0, roomy.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        GameRun run(folder);
        const int loaded = run.getInt("coins");
        for (int coins = 2; coins <= 500; ++coins) run.save(coins);
        setrlimit(RLIMIT_FSIZE, &roomy);

        EXPECT_EQ(loaded, 1);
        for (int frame = 0; frame < 200; ++frame) run.commit();
        EXPECT_THAT(run.problems, ElementsAre(Problem::Unwritable));
    }
    EXPECT_EQ(GameRun(folder).getInt("coins"), 500);
}

TEST(Settings, AReadOnlyFolderIsStillReadWhetherOrNotTheLastRunEndedCleanly) {
    constexpr uid_t kNobody = 65534;
    const auto playReadOnly = [](const TempFolder& folder) {
        if (geteuid() == 0 && setuid(kNobody) != 0) _exit(2);
        GameRun run(folder);
        const bool loaded = run.getInt("coins") == 5;
        run.save(6);
        _exit(loaded && run.problems == std::vector{Problem::Unwritable} ? 0 : 1);
    };
    const auto saveAndStop = [](const TempFolder& folder, bool cleanly) {
        GameRun run(folder);
        run.save(5);
        if (cleanly) run.close();
        _exit(0);
    };
    for (const bool cleanly : {true, false}) {
        const TempFolder folder;
        EXPECT_EXIT(saveAndStop(folder, cleanly), testing::ExitedWithCode(0), "");
        for (const auto& file : fs::directory_iterator(folder.path())) fs::permissions(file, fs::perms{0444});
        fs::permissions(folder.path(), fs::perms{0555});
        EXPECT_EXIT(playReadOnly(folder), testing::ExitedWithCode(0), "") << "cleanly: " << cleanly;
        fs::permissions(folder.path(), fs::perms{0755});
    }
}

}  // namespace
