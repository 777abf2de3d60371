#include "Engine/storage/Settings.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string_view>

#include "Engine/core/Random.h"
#include "Engine/storage/FileUtils.h"
#include "Engine/storage/SettingsFile.h"
#include "Tests/Support/Capabilities.h"
#include "Tests/Support/Databases.h"
#include "Tests/Support/TempFolder.h"
#include "Tools/slowdisk/SlowDisk.h"

namespace {

// Where, and after how many more renames of a file in it, the process is killed.
std::string killedIn;
int renamesUntilKilled = 0;

}  // namespace

// Every rename of this program comes here, so that a test can kill it right after any one of them.
extern "C" int rename(const char* from, const char* to) noexcept {
    const int result = renameat(AT_FDCWD, from, AT_FDCWD, to);
    if (!killedIn.empty() && std::string_view(from).starts_with(killedIn) && --renamesUntilKilled == 0) raise(SIGKILL);
    return result;
}

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using Problem = Settings::Problem;
namespace fs = std::filesystem;

namespace {

// One run of the game.
struct GameRun : Settings {
    explicit GameRun(const std::string& folder) {
        EXPECT_TRUE(open(folder));
        setProblemHandler([this](Problem problem, const std::string& file) {
            problems.push_back(problem);
            files.push_back(file);
        });
    }
    explicit GameRun(const TempFolder& folder) : GameRun(folder.path()) {}

    // As a frame does, and then until the write has finished, so that what came of it is told by then.
    void commit() {
        Settings::commit();
        finishWriting();
    }

    void save(int coins) {
        setInt("coins", coins);
        commit();
    }

    std::vector<Problem> problems;
    // The file that each problem named, if any.
    std::vector<std::string> files;
};

// Only RLIMIT_FSIZE's soft limit is changed, so that the room can be given back.
void limitFileSizes(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit;
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

std::string bytesOf(const std::string& path) { return FileUtils::getInstance()->readFile(path).value_or(""); }

// The files of the folder whose names begin so, by name, with their bytes.
std::map<std::string, std::string> filesOf(const TempFolder& folder, const std::string& start = "") {
    std::map<std::string, std::string> files;
    for (const auto& file : fs::directory_iterator(folder.path())) {
        const std::string name = file.path().filename();
        if (name.starts_with(start)) files[name] = bytesOf(file.path());
    }
    return files;
}

// Each row of what the query gives, its columns joined.
std::vector<std::string> query(const std::string& file, const std::string& sql) {
    std::vector<std::string> rows;
    sqlite3* database = nullptr;
    sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_exec(
        database, sql.c_str(),
        [](void* rows, int count, char** columns, char**) {
            std::string row;
            for (int i = 0; i < count; ++i) row += std::string(columns[i] ? columns[i] : "NULL") + '|';
            static_cast<std::vector<std::string>*>(rows)->push_back(row);
            return 0;
        },
        &rows, nullptr);
    sqlite3_close(database);
    return rows;
}

long countAside(const TempFolder& folder, const std::string& name) {
    return std::count_if(fs::directory_iterator(folder.path()), {}, [&](const fs::path& file) {
        const std::string found = file.filename();
        return found.starts_with(name + ".damaged-") && !found.ends_with("-wal") && !found.ends_with("-shm") &&
               !found.ends_with("-journal");
    });
}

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

TEST(Settings, RefusesAFolderThatIsInUseOrCannotBeLocked) {
    const TempFolder folder;
    {
        GameRun first(folder);
        Settings second;
        EXPECT_FALSE(second.open(folder.path()));
        EXPECT_EQ(second.getRefusal(), Settings::Refusal::InUse);
        first.close();
        EXPECT_TRUE(second.open(folder.path()));
    }
    for (const std::string& notAFolder : {folder.write("file", "x"), folder / "missing"}) {
        Settings settings;
        EXPECT_FALSE(settings.open(notAFolder)) << notAFolder;
        EXPECT_EQ(settings.getRefusal(), Settings::Refusal::Unusable);
    }

    const auto openUnreadable = [](const TempFolder& folder) {
        if (!dropCapabilities()) _exit(2);
        Settings settings;
        _exit(!settings.open(folder.path()) && settings.getRefusal() == Settings::Refusal::Unusable ? 0 : 1);
    };
    fs::permissions(folder.path(), fs::perms{0333});
    EXPECT_EXIT(openUnreadable(folder), testing::ExitedWithCode(0), "");
    fs::permissions(folder.path(), fs::perms{0755});
}

TEST(Settings, SavesInAFolderOfTheLongestPathAndRefusesALongerOne) {
    // The spare's name, after a slash, is the longest that the store gives a file.
    const std::size_t longest = SettingsFile::getLongestPath() - std::strlen("/settings-spare.db");
    const struct {
        std::size_t length;
        bool opens;
    } cases[] = {{longest, true}, {longest + 1, false}, {4000, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        const TempFolder top;
        const std::string folder = top.deepFolder(c.length);
        ASSERT_EQ(folder.size(), c.length);
        ASSERT_TRUE(fs::is_directory(folder));

        Settings run;
        std::vector<Problem> problems;
        run.setProblemHandler([&](Problem problem, const std::string&) { problems.push_back(problem); });
        ASSERT_EQ(run.open(folder), c.opens);
        if (!c.opens) {
            EXPECT_EQ(run.getRefusal(), Settings::Refusal::TooLong);
            continue;
        }
        run.setInt("coins", 7);
        run.commit();
        run.close();
        EXPECT_THAT(problems, IsEmpty());
        EXPECT_TRUE(fs::exists(folder + "/settings-spare.db"));
        Settings next;
        ASSERT_TRUE(next.open(folder));
        EXPECT_EQ(next.getInt("coins"), 7);
    }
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

// A copy of the game's that miscounts its commits was not written by it, however well it reads, and neither was a log
// that is no file.
TEST(Settings, AStoreThatMiscountsOrIsNoFileIsDamaged) {
    using Spoil = void (*)(const TempFolder&);
    const struct {
        const char* what;
        Spoil spoil;
        Problem problem;
        const char* setAside = "settings.db";
    } cases[] = {
        {"no revision", [](const TempFolder& f) { alter(f / "settings.db", "PRAGMA user_version = 0"); },
         Problem::Restored},
        {"a negative revision", [](const TempFolder& f) { alter(f / "settings.db", "PRAGMA user_version = -5"); },
         Problem::Restored},
        {"the last revision", [](const TempFolder& f) { alter(f / "settings.db", "PRAGMA user_version = 2147483647"); },
         Problem::Restored},
        {"a folder in place of the store",
         [](const TempFolder& f) {
             fs::remove(f / "settings.db");
             fs::create_directory(f / "settings.db");
         },
         Problem::Restored},
        {"both copies empty",
         [](const TempFolder& f) {
             for (const char* name : {"settings.db", "settings-spare.db"}) f.write(name, "");
         },
         Problem::Lost},
        // The store's own file is sound; what the log held is lost.
        {"a link from the log to the spare",
         [](const TempFolder& f) { fs::create_symlink(f / "settings-spare.db", f / "settings.db-wal"); },
         Problem::Restored, "settings.db-wal"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TempFolder folder;
        GameRun(folder).save(1);
        alter(folder / "settings.db", "INSERT INTO settings VALUES ('key_owned_7', 'true')");
        c.spoil(folder);
        {
            GameRun run(folder);
            EXPECT_EQ(run.getInt("coins"), c.problem == Problem::Restored ? 1 : 0);
            EXPECT_FALSE(run.find("key_owned_7"));
            EXPECT_THAT(run.problems, ElementsAre(c.problem));
            EXPECT_EQ(countAside(folder, c.setAside), 1);
            EXPECT_EQ(countAside(folder, "settings-spare.db"), c.problem == Problem::Lost ? 1 : 0);
            run.save(2);
        }
        const GameRun run(folder);
        EXPECT_EQ(run.getInt("coins"), 2);
        EXPECT_THAT(run.problems, IsEmpty());
    }
}

// The store goes aside with every file beside it, the log of its last commits among them. A kill after any step
// leaves them where the next start finishes the move: none is lost, and none is left behind at the old names.
TEST(Settings, AStoreIsSetAsideWithEveryFileBesideItThoughKilledAfterAnyStep) {
    const TempFolder prepared;
    GameRun(prepared).save(1);
    commitToLog(prepared / "settings.db", "UPDATE settings SET value = '5' WHERE key = 'coins'");
    // A journal that is no longer hot, as SQLite leaves one when it keeps its journal.
    prepared.write("settings.db-journal", std::string(512, '\0'));
    ASSERT_TRUE(fs::exists(prepared / "settings.db-wal") && fs::exists(prepared / "settings.db-shm"));
    std::string store = bytesOf(prepared / "settings.db");
    prepared.write("settings.db", store.replace(0, 16, 16, 'x'));
    const auto before = filesOf(prepared, "settings.db");

    // The store to the name that tells that it is on its way, the three files beside it, and the store to its new name;
    // after those, a step that is never reached.
    constexpr int kSteps = 5;
    for (int step = 1; step <= kSteps + 1; ++step) {
        SCOPED_TRACE(step);
        const TempFolder folder;
        fs::copy(prepared.path(), folder.path());
        const pid_t child = fork();
        if (child == 0) {
            killedIn = folder.path();
            renamesUntilKilled = step;
            GameRun run(folder);
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_EQ(WIFSIGNALED(status), step <= kSteps);
        {
            const GameRun run(folder);
            EXPECT_EQ(run.getInt("coins"), 1);
            // Once the move is whole, the store is simply not there, and the game plays from the spare without a word.
            EXPECT_EQ(run.problems, step < kSteps ? std::vector{Problem::Restored} : std::vector<Problem>{});
        }
        std::map<std::string, std::string> expected{{"settings.db", bytesOf(folder / "settings.db")}};
        for (const auto& [name, bytes] : before)
            expected["settings.db.damaged-1" + name.substr(std::strlen("settings.db"))] = bytes;
        EXPECT_TRUE(filesOf(folder, "settings.db") == expected);
    }
}

// A log whose store is gone, as an earlier version left one when it was killed while setting the store aside, holds
// that store's last commits. It is moved aside whole, and never removed by the store that is made anew.
TEST(Settings, ALogLeftWithoutItsStoreIsMovedAsideWhole) {
    const TempFolder folder;
    GameRun(folder).save(1);
    commitToLog(folder / "settings.db", "UPDATE settings SET value = '5' WHERE key = 'coins'");
    const std::string log = bytesOf(folder / "settings.db-wal");
    fs::rename(folder / "settings.db", folder / "settings.db.damaged-1");
    {
        GameRun run(folder);
        EXPECT_EQ(run.getInt("coins"), 1);
        EXPECT_THAT(run.problems, ElementsAre(Problem::Restored));
        run.save(2);
    }
    EXPECT_TRUE(bytesOf(folder / "settings.db-wal.damaged-1") == log);
    const GameRun next(folder);
    EXPECT_EQ(next.getInt("coins"), 2);
    EXPECT_THAT(next.problems, IsEmpty());
}

// Another program's file is judged by reading it alone: it is left exactly as it is, with its journal or log, and the
// player is told its name. The game's progress is kept in the other copy.
TEST(Settings, AnotherProgramsDatabaseAtACopysNameIsLeftAsItIs) {
    using Plant = void (*)(const std::string& file);
    const struct {
        const char* what;
        Plant plant;
    } kinds[] = {
        {"a journal to roll back", plantDatabaseWithJournalToRollBack},
        {"commits in its log",
         [](const std::string& file) {
             commitToLog(file, "CREATE TABLE notes (body TEXT); INSERT INTO notes VALUES ('milk, eggs')");
         }},
        {"a table of settings that is not the game's",
         [](const std::string& file) {
             alter(file,
                   "PRAGMA journal_mode = WAL; PRAGMA user_version = 3; "
                   "CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT); INSERT INTO settings VALUES "
                   "('coins', '999')");
         }},
        {"the game's table under another program's mark",
         [](const std::string& file) {
             alter(file,
                   "PRAGMA journal_mode = WAL; PRAGMA user_version = 3; PRAGMA application_id = 7; "
                   "CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT) WITHOUT ROWID; INSERT INTO "
                   "settings VALUES ('coins', '999')");
         }},
    };
    for (const std::string copy : {"settings.db", "settings-spare.db"}) {
        for (const auto& [what, plant] : kinds) {
            SCOPED_TRACE(fmt::format("{} at {}", what, copy));
            const TempFolder folder;
            GameRun(folder).save(1);
            fs::remove(folder / copy);
            plant(folder / copy);
            const auto planted = filesOf(folder, copy);
            ASSERT_FALSE(planted.empty());
            EXPECT_FALSE(SettingsFile::isOwnStore(folder / copy));
            {
                GameRun run(folder);
                EXPECT_EQ(run.getInt("coins"), 1);
                EXPECT_THAT(run.problems, ElementsAre(Problem::Foreign));
                EXPECT_THAT(run.files, ElementsAre(folder / copy));
                run.save(2);
                run.remindOfUnsavedProgress();
                EXPECT_EQ(run.problems.size(), 1u);
            }
            EXPECT_TRUE(filesOf(folder, copy) == planted);
            EXPECT_THAT(GameRun(folder).problems, ElementsAre(Problem::Foreign));

            // Once the player has moved it away, as they are told, the game plays on with two copies.
            for (const auto& [name, bytes] : planted) fs::remove(folder / name);
            {
                const GameRun moved(folder);
                EXPECT_EQ(moved.getInt("coins"), 2);
                EXPECT_THAT(moved.problems, IsEmpty());
            }
            EXPECT_EQ(SettingsFile(folder / copy).getValues(), (SettingsFile::Values{{"coins", "2"}}));
        }
    }
}

// A later version may add to its copies what this one does not know. Such a copy is read, and what was added stays,
// in the rows that the game changes too.
TEST(Settings, ACopyOfALaterVersionIsReadAndWhatItAddedIsKept) {
    const struct {
        const char* what;
        const char* change;
        // What must read the same after the game has played on.
        const char* kept = "SELECT type, name, sql FROM sqlite_schema ORDER BY name";
    } cases[] = {
        {"a column", "ALTER TABLE settings ADD COLUMN changed INTEGER; UPDATE settings SET changed = length(key)",
         "SELECT key, changed FROM settings WHERE key != 'new' ORDER BY key"},
        {"a column with a default", "ALTER TABLE settings ADD COLUMN origin TEXT NOT NULL DEFAULT 'shop'"},
        {"an index", "CREATE INDEX by_value ON settings (value)"},
        {"a table", "CREATE TABLE photos (id INTEGER PRIMARY KEY, name TEXT); INSERT INTO photos VALUES (1, 'cake')",
         "SELECT * FROM photos"},
        // As a later version finds the copies of this one, and changes them.
        {"a column, in a copy of an earlier version",
         "PRAGMA application_id = 0; ALTER TABLE settings ADD COLUMN changed INTEGER; UPDATE settings SET changed = 1",
         "SELECT key, changed FROM settings WHERE key != 'new' ORDER BY key"},
        {"an index, in a copy of an earlier version",
         "PRAGMA application_id = 0; CREATE INDEX by_value ON settings (value)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TempFolder folder;
        {
            GameRun run(folder);
            run.setInt("THIS_DAY_KEY", 3);
            run.save(776);
        }
        std::map<std::string, std::vector<std::string>> kept;
        for (const char* copy : {"settings.db", "settings-spare.db"}) {
            alter(folder / copy, c.change);
            kept[copy] = query(folder / copy, c.kept);
            ASSERT_FALSE(kept[copy].empty());
            EXPECT_TRUE(SettingsFile::isOwnStore(folder / copy));
        }
        {
            GameRun run(folder);
            EXPECT_EQ(run.getInt("THIS_DAY_KEY"), 3);
            EXPECT_EQ(run.getInt("coins"), 776);
            EXPECT_THAT(run.problems, IsEmpty());
            run.setInt("THIS_DAY_KEY", 4);
            run.setString("new", "x");
            run.save(777);
        }
        for (const char* copy : {"settings.db", "settings-spare.db"})
            EXPECT_EQ(query(folder / copy, c.kept), kept[copy]);
        const GameRun next(folder);
        EXPECT_EQ(next.getInt("THIS_DAY_KEY"), 4);
        EXPECT_EQ(next.getInt("coins"), 777);
        EXPECT_THAT(next.problems, IsEmpty());
    }
}

// A copy of a newer version that this one will not read is left byte for byte as it is, and named to the player.
// Nothing is saved while the store is one, so that the newer version finds both copies as it left them.
TEST(Settings, ACopyOfANewerVersionIsLeftAsItIsAndNamed) {
    const std::string higherFormat =
        fmt::format("PRAGMA application_id = {}", SettingsFile::kMark | (SettingsFile::kFormat + 1));
    const struct {
        const char* what;
        std::string change;
    } kinds[] = {
        {"a higher format", higherFormat},
        {"its settings in another table", "ALTER TABLE settings RENAME TO entries"},
        {"a trigger", "CREATE TRIGGER refuse BEFORE INSERT ON settings BEGIN SELECT RAISE(ABORT, 'no'); END"},
        {"a column that must be filled",
         "ALTER TABLE settings RENAME TO old; CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT, extra TEXT NOT "
         "NULL) WITHOUT ROWID; INSERT INTO settings SELECT key, value, 'x' FROM old; DROP TABLE old"},
        {"a unique index", "CREATE UNIQUE INDEX one_key_a_value ON settings (value)"},
    };
    const struct {
        std::vector<std::string> newer;
        // What the game plays with, and what the next start finds.
        int played, saved;
    } copies[] = {
        {{"settings.db"}, 1, 1},
        {{"settings-spare.db"}, 1, 2},
        {{"settings.db", "settings-spare.db"}, 0, 0},
    };
    for (const auto& [what, change] : kinds) {
        for (const auto& c : copies) {
            SCOPED_TRACE(fmt::format("{} in {}", what, fmt::join(c.newer, " and ")));
            const TempFolder folder;
            GameRun(folder).save(1);
            std::vector<std::string> named;
            std::map<std::string, std::string> left;
            for (const std::string& copy : c.newer) {
                alter(folder / copy, change);
                EXPECT_TRUE(SettingsFile::isOwnStore(folder / copy));
                named.push_back(folder / copy);
                left.merge(filesOf(folder, copy));
            }
            for (int start = 0; start < 2; ++start) {
                GameRun run(folder);
                EXPECT_EQ(run.getInt("coins"), start == 0 ? c.played : c.saved);
                EXPECT_EQ(run.problems, std::vector(named.size(), Problem::Newer));
                EXPECT_EQ(run.files, named);
                run.save(2);
                run.remindOfUnsavedProgress();
                ASSERT_EQ(run.problems.size(), named.size() + 1);
                EXPECT_EQ(run.problems.back(), Problem::Newer);
                EXPECT_EQ(run.files.back(), named.front());
            }
            std::map<std::string, std::string> found;
            for (const std::string& copy : c.newer) found.merge(filesOf(folder, copy));
            EXPECT_TRUE(found == left);
        }
    }
}

// The player hears of it at once, and again at each reminder while it lasts, which the game gives at the end of a day.
TEST(Settings, AFullDiskIsToldUntilItHasRoomAndThenSavingGoesOn) {
    const TempFolder folder;
    GameRun(folder).save(1);
    {
        limitFileSizes(0);
        GameRun run(folder);
        const int loaded = run.getInt("coins");
        for (int coins = 2; coins <= 500; ++coins) run.save(coins);
        EXPECT_THAT(run.problems, ElementsAre(Problem::Unwritable));
        run.remindOfUnsavedProgress();
        run.remindOfUnsavedProgress();
        limitFileSizes(RLIM_INFINITY);

        EXPECT_EQ(loaded, 1);
        for (int frame = 0; frame < 200; ++frame) run.commit();
        run.remindOfUnsavedProgress();
        EXPECT_THAT(run.problems, ElementsAre(Problem::Unwritable, Problem::Unwritable, Problem::Unwritable));
    }
    EXPECT_EQ(GameRun(folder).getInt("coins"), 500);
}

// Each log is folded back into its copy after a commit, so that a month of saves needs no more room than a few times
// the store's size, rather than the megabytes that a log grows to by itself.
TEST(Settings, TheLogsStaySmallSoThatLittleRoomTakesEverySave) {
    constexpr rlim_t kRoom = 64 * 1024;
    const TempFolder folder;
    GameRun(folder).save(1);
    limitFileSizes(kRoom);
    {
        GameRun run(folder);
        for (int coins = 2; coins <= 400; ++coins) {
            run.setString(fmt::format("key_order_{}", coins % 40), std::string(coins % 200, 'x'));
            run.save(coins);
        }
        EXPECT_THAT(run.problems, IsEmpty());
        for (const char* copy : {"settings.db", "settings-spare.db"}) {
            EXPECT_LE(fs::file_size(folder / (copy + std::string("-wal"))), fs::file_size(folder / copy)) << copy;
        }
    }
    limitFileSizes(RLIM_INFINITY);
    EXPECT_EQ(GameRun(folder).getInt("coins"), 400);
}

// Whatever stands where SQLite may open a file of its own beside a copy is looked at without opening it, and moved
// aside if it is no file. Nothing in the folder can make a start wait, stop a save or leave the spare behind.
TEST(Settings, WhatIsNoFileBesideEitherCopyIsMovedAsideAndToldOnce) {
    // A start that waits for ever ends the test.
    constexpr unsigned kSecondsForAll = 60;
    alarm(kSecondsForAll);
    using Plant = void (*)(const std::string& path);
    const struct {
        const char* kind;
        Plant plant;
    } kinds[] = {
        {"a pipe", [](const std::string& path) { mkfifo(path.c_str(), 0644); }},
        {"a folder", [](const std::string& path) { fs::create_directory(path); }},
        {"a link to /dev/zero", [](const std::string& path) { fs::create_symlink("/dev/zero", path); }},
        {"a dangling link", [](const std::string& path) { fs::create_symlink(path + "-missing", path); }},
    };
    for (const std::string copy : {"settings.db", "settings-spare.db"}) {
        for (const char* ending : {"-journal", "-wal", "-shm"}) {
            for (const auto& [kind, plant] : kinds) {
                SCOPED_TRACE(fmt::format("{} at {}{}", kind, copy, ending));
                const TempFolder folder;
                GameRun(folder).save(1);
                plant(folder / (copy + ending));
                EXPECT_TRUE(SettingsFile::isOwnStore(folder / copy));
                {
                    GameRun run(folder);
                    EXPECT_EQ(run.getInt("coins"), 1);
                    // What the store's log held is lost, and taken from the spare. The spare is only behind.
                    EXPECT_THAT(run.problems,
                                ElementsAre(copy == "settings.db" ? Problem::Restored : Problem::MovedAside));
                    EXPECT_EQ(countAside(folder, copy + ending), 1);
                    run.save(2);
                    EXPECT_EQ(run.problems.size(), 1u);
                }
                for (const char* saved : {"settings.db", "settings-spare.db"}) {
                    EXPECT_EQ(SettingsFile(folder / saved).getValues(), (SettingsFile::Values{{"coins", "2"}}))
                        << saved;
                }
                const GameRun next(folder);
                EXPECT_EQ(next.getInt("coins"), 2);
                EXPECT_THAT(next.problems, IsEmpty());
            }
        }
    }
    alarm(0);
}

// A file that the player may not read is no damage: it is not set aside, nor written over, and its name is told. Once
// its permissions allow reading, the game is as it was.
TEST(Settings, AFileThatMayNotBeReadIsLeftAsItIsAndNamed) {
    const struct {
        const char* file;
        fs::perms permissions;
        // What the game plays with, which is the same in both copies; and what the next start finds.
        int saved;
    } cases[] = {
        {"settings.db", fs::perms{0}, 1},
        {"settings.db", fs::perms{0200}, 1},
        {"settings.db-wal", fs::perms{0}, 1},
        {"settings-spare.db", fs::perms{0}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} {:o}", c.file, int(c.permissions)));
        const TempFolder folder;
        GameRun(folder).save(1);
        folder.write("settings.db-wal", "");
        const std::string path = folder / c.file;
        const std::string held = bytesOf(path);
        fs::permissions(path, c.permissions);

        const auto play = [&] {
            if (!dropCapabilities()) _exit(2);
            int wrong = 0;
            const auto expect = [&](bool right, const char* what) {
                if (!right) std::fprintf(stderr, "not %s\n", what), wrong = 1;
            };
            GameRun run(folder);
            expect(run.getInt("coins") == 1, "played from a copy that can be read");
            expect(run.problems == std::vector{Problem::Unreadable} && run.files == std::vector{path}, "told by name");
            run.save(2);
            for (int frame = 0; frame < 200; ++frame) run.commit();
            run.remindOfUnsavedProgress();
            expect(run.problems == std::vector(2, Problem::Unreadable) && run.files == std::vector(2, path),
                   "told again at the reminder, and only then");
            _exit(wrong);
        };
        EXPECT_EXIT(play(), testing::ExitedWithCode(0), "");

        fs::permissions(path, fs::perms{0644});
        EXPECT_EQ(countAside(folder, c.file), 0);
        EXPECT_TRUE(bytesOf(path) == held);
        const GameRun next(folder);
        EXPECT_EQ(next.getInt("coins"), c.saved);
        EXPECT_THAT(next.problems, IsEmpty());
    }
}

// A spare left behind would bring back an old day when it is next needed, so the player hears of it as of the store.
TEST(Settings, ASpareThatCannotBeWrittenIsToldAsTheStoreIs) {
    const TempFolder folder;
    GameRun(folder).save(1);
    fs::permissions(folder / "settings-spare.db", fs::perms{0444});
    const auto play = [&] {
        if (!dropCapabilities()) _exit(2);
        GameRun run(folder);
        run.save(2);
        run.save(3);
        const bool told = run.problems == std::vector{Problem::Unwritable};
        run.remindOfUnsavedProgress();
        const bool reminded = run.problems.size() == 2;
        fs::permissions(folder / "settings-spare.db", fs::perms{0644});
        run.save(4);
        run.remindOfUnsavedProgress();
        _exit(told && reminded && run.problems.size() == 2 ? 0 : 1);
    };
    EXPECT_EXIT(play(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(SettingsFile(folder / "settings-spare.db").getValues(), (SettingsFile::Values{{"coins", "4"}}));
}

// Nothing played is lost: the next save makes the folder or the copies again, with everything in them.
TEST(Settings, AFolderOrCopiesRemovedWhilePlayingAreMadeAgainAtTheNextSave) {
    using Remove = void (*)(const std::string& data);
    const struct {
        const char* what;
        Remove remove;
    } cases[] = {
        {"the folder", [](const std::string& data) { fs::remove_all(data); }},
        {"the folder, made again empty",
         [](const std::string& data) {
             fs::remove_all(data);
             fs::create_directory(data);
         }},
        {"the folder, renamed", [](const std::string& data) { fs::rename(data, data + "-old"); }},
        {"the store", [](const std::string& data) { fs::remove(data + "/settings.db"); }},
        {"both copies",
         [](const std::string& data) {
             for (const char* copy : {"/settings.db", "/settings-spare.db"}) fs::remove(data + copy);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TempFolder top;
        const std::string data = top / "data";
        fs::create_directory(data);
        {
            GameRun run(data);
            run.save(1);
            c.remove(data);
            run.save(2);
            run.setInt("hearts", 3);
            run.commit();
            EXPECT_THAT(run.problems, IsEmpty());
        }
        const GameRun next(data);
        EXPECT_EQ(next.getInt("coins"), 2);
        EXPECT_EQ(next.getInt("hearts"), 3);
        EXPECT_THAT(next.problems, IsEmpty());
    }

    // Where the folder cannot be made again, the player is told, and the game is saved once it can be.
    const TempFolder top;
    const std::string data = top / "data";
    fs::create_directory(data);
    const auto play = [&] {
        if (!dropCapabilities()) _exit(2);
        GameRun run(data);
        run.save(1);
        fs::remove_all(data);
        fs::permissions(top.path(), fs::perms{0555});
        run.save(2);
        const bool told = run.problems == std::vector{Problem::Unwritable};
        fs::permissions(top.path(), fs::perms{0755});
        for (int frame = 0; frame < 200; ++frame) run.commit();
        _exit(told && run.problems.size() == 1 ? 0 : 1);
    };
    EXPECT_EXIT(play(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(GameRun(data).getInt("coins"), 2);
}

TEST(Settings, AReadOnlyFolderIsReadAndSavedToOnceItAllowsWriting) {
    const auto playReadOnly = [](const TempFolder& folder, int loaded) {
        if (!dropCapabilities()) _exit(2);
        GameRun run(folder);
        const bool wasLoaded = run.getInt("coins") == loaded;
        run.save(6);
        const bool wasRefused = run.problems == std::vector{Problem::Unwritable};
        fs::permissions(folder.path(), fs::perms{0755});
        for (const auto& file : fs::directory_iterator(folder.path())) fs::permissions(file, fs::perms{0644});
        for (int frame = 0; frame < 200; ++frame) run.commit();
        _exit(wasLoaded && wasRefused && run.problems.size() == 1 ? 0 : 1);
    };
    const auto saveAndStop = [](const TempFolder& folder, bool cleanly) {
        GameRun run(folder);
        run.save(5);
        if (cleanly) run.close();
        _exit(0);
    };
    // Under a folder that allows no writing, even a writable file cannot be written: its log cannot be made.
    const struct {
        bool saved, cleanly;
        fs::perms files;
    } cases[] = {{true, true, fs::perms{0444}},
                 {true, false, fs::perms{0444}},
                 {true, true, fs::perms{0644}},
                 {false, false, fs::perms{0444}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("saved {}, cleanly {}, files {:o}", c.saved, c.cleanly, int(c.files)));
        const TempFolder folder;
        if (c.saved) {
            EXPECT_EXIT(saveAndStop(folder, c.cleanly), testing::ExitedWithCode(0), "");
        }
        for (const auto& file : fs::directory_iterator(folder.path())) fs::permissions(file, c.files);
        fs::permissions(folder.path(), fs::perms{0555});
        EXPECT_EXIT(playReadOnly(folder, c.saved ? 5 : 0), testing::ExitedWithCode(0), "");
        fs::permissions(folder.path(), fs::perms{0755});
        const GameRun run(folder);
        EXPECT_EQ(run.getInt("coins"), 6);
        EXPECT_THAT(run.problems, IsEmpty());
    }
}

}  // namespace

namespace {

constexpr auto kSlowSync = std::chrono::milliseconds(30);

// The syncs of one write of the settings that folds the logs back: each copy's log twice, and its file once.
constexpr long kSyncsOfAWrite = 6;

}  // namespace

// On a slow disk the game's thread hands each commit over and goes on; what came while a write was on its way is
// folded into the next, so the disk sees a few writes of the newest state, and the end waits only for the last.
TEST(Settings, ACommitWaitsForNoDiskAndTheNewestStateIsWrittenToBothCopies) {
    const TempFolder folder;
    slowdisk::setDelay(kSlowSync);
    Settings run;
    std::vector<Problem> problems;
    run.setProblemHandler([&](Problem problem, const std::string&) { problems.push_back(problem); });
    ASSERT_TRUE(run.open(folder.path()));
    const long syncsBefore = slowdisk::syncsInAll();
    constexpr int kCommits = 300;
    for (int coins = 1; coins <= kCommits; ++coins) {
        run.setInt("coins", coins);
        run.setString("padding", std::string(coins * 10, 'x'));
        run.commit();
        // Never ahead of what was committed, and always a whole commit.
        const std::map<std::string, std::string>& saved = run.getSaved();
        if (saved.contains("coins")) {
            ASSERT_EQ(saved.at("padding").size(), std::stoul(saved.at("coins")) * 10);
            ASSERT_LE(std::stoi(saved.at("coins")), coins);
        }
    }
    EXPECT_EQ(slowdisk::syncsHere(), 0);
    // The end waits for the last write, and closes the copies.
    const long syncsBeforeTheEnd = slowdisk::syncsInAll();
    run.close();
    // The write on its way, the last state, and what closing the copies syncs as it folds their logs back and removes
    // them: no queue of writes.
    EXPECT_LE(slowdisk::syncsInAll() - syncsBeforeTheEnd, 5 * kSyncsOfAWrite);
    EXPECT_LT(slowdisk::syncsInAll() - syncsBefore, kCommits) << "the commits were not folded together";
    EXPECT_THAT(problems, IsEmpty());
    slowdisk::setDelay({});

    for (const char* copy : {"settings.db", "settings-spare.db"}) {
        const SettingsFile::Values values = SettingsFile(folder / copy).getValues();
        EXPECT_EQ(values.at("coins"), std::to_string(kCommits)) << copy;
        EXPECT_EQ(values.at("padding").size(), kCommits * 10u) << copy;
    }
}

// The process is killed while a write of its own thread is halfway through its syncs. Nothing that the game was told
// is saved is lost, and the pair is whole.
TEST(Settings, AKillWhileTheWriterWritesLosesNothingThatWasSaved) {
    const TempFolder folder;
    for (int kill = 0; kill < 8; ++kill) {
        int told[2];
        ASSERT_EQ(pipe(told), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(told[0]);
            slowdisk::setDelay(kSlowSync);
            Settings run;
            if (!run.open(folder.path())) _exit(1);
            std::string lastTold;
            for (int writesTold = 0;;) {
                run.setInt("bought", run.getInt("bought") + 1);
                run.setString("padding", std::string(Random::between(0, 20000), 'x'));
                run.setInt("spent", run.getInt("spent") + 1);
                run.commit();
                const std::string saved = run.getSaved().contains("bought") ? run.getSaved().at("bought") : "";
                if (saved != lastTold) {
                    lastTold = saved;
                    ++writesTold;
                    const std::string line = saved + '\n';
                    if (write(told[1], line.data(), line.size()) != std::ssize(line)) _exit(1);
                }
                // Some way into the syncs of one write, after a few have been told.
                if (writesTold > 2 && slowdisk::syncsUnderway() > 0) {
                    usleep(Random::between(0, 30000));
                    raise(SIGKILL);
                }
                usleep(1000);
            }
        }
        close(told[1]);
        std::string journal;
        for (char c; read(told[0], &c, 1) == 1;) journal += c;
        close(told[0]);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game ended by itself";

        std::istringstream lines(journal);
        int lastSaved = 0;
        for (std::string line; std::getline(lines, line);) lastSaved = line.empty() ? lastSaved : std::stoi(line);
        const GameRun run(folder);
        ASSERT_THAT(run.problems, IsEmpty());
        ASSERT_EQ(run.getInt("bought"), run.getInt("spent"));
        ASSERT_GE(run.getInt("bought"), lastSaved);
        ASSERT_GT(lastSaved, 0);
    }
}
