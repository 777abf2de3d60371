// Careless fingers, sudden ends and bad disks.
#include "Tests/Support/Abuse.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <thread>

#include "Classes/Decoration/Album/UserCakeStorageManager.h"
#include "Classes/Revode/AppraiseController.h"
#include "Classes/Revode/DailyTaskController.h"
#include "Engine/render/Image.h"
#include "Engine/storage/FileUtils.h"
#include "Engine/storage/PropertyList.h"
#include "Engine/storage/Settings.h"
#include "Engine/storage/SettingsFile.h"
#include "Tests/Support/Capabilities.h"
#include "Tests/Support/Databases.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/Program.h"
#include "Tests/Support/TempFolder.h"

using namespace engine;
using drive::Player;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;
namespace fs = std::filesystem;

namespace {

constexpr int kCake = 10100;

// How many photos the index lists. Each must have both its pictures.
std::size_t countWholePhotos() {
    const auto photos = UserCakeStorageManager::getInstance()->getCakeDatas();
    for (const auto& photo : photos)
        for (const std::string& file : {photo->getCanvasPath(), photo->getThumbnailPath()})
            EXPECT_TRUE(Image::createWithFile(file)) << file;
    return photos.size();
}

// A list of whole saves, each ended by an empty line.
void append(std::ostream& journal, const SavedValues& values) {
    for (const auto& [key, value] : values) journal << std::quoted(key) << std::quoted(value) << '\n';
    journal << std::quoted("") << std::quoted("") << std::endl;
}

std::vector<SavedValues> wholeEntries(const std::string& file) {
    std::vector<SavedValues> whole;
    SavedValues partial;
    std::ifstream journal(file);
    for (std::string key, value; journal >> std::quoted(key) >> std::quoted(value);) {
        if (key.empty())
            whole.push_back(std::exchange(partial, {}));
        else
            partial[key] = value;
    }
    return whole;
}

// Takes a moment to write, as the photo of a richly decorated cake does.
const Image* noisyPicture(int width, int height) {
    Bitmap bitmap(width, height);
    std::mt19937 chance(width);
    std::ranges::generate(bitmap.bytes, [&] { return static_cast<std::uint8_t>(chance()); });
    return Image::create(std::move(bitmap));
}

void storeNoisyPhoto() {
    UserCakeStorageManager::getInstance()->storeCakeImage(kCake, noisyPicture(1000, 700), noisyPicture(200, 200));
}

// What a game that starts next finds in the folder: so many photos, each with both its pictures, and no drafts.
void expectWholePhotos(const std::string& folder, std::size_t photos) {
    const Value index = readPropertyList(folder + "/CakeDataStoreFile.zr");
    EXPECT_EQ(index.asValueMap().size(), photos);
    for (const auto& [id, entry] : index.asValueMap())
        for (const char* key : {"KEY_CANVAS_FILE_PATH", "KEY_THUMBNAIL_FILE_PATH"})
            EXPECT_TRUE(loadBitmap(folder + "/" + entry[key].asString())) << id;
    for (const auto& file : fs::directory_iterator(folder))
        EXPECT_FALSE(file.path().string().ends_with(".writing")) << file.path();
}

void garble(const std::string& file) { std::ofstream(file, std::ios::binary) << std::string(5000, 'x'); }

// To 64 GiB of nothing, sparsely, which would take all the memory there is to read whole.
void lengthen(const std::string& file) { fs::resize_file(file, std::uintmax_t{64} << 30); }

// With a folder in its place, which nothing can be renamed to.
void block(const std::string& file) {
    fs::remove(file);
    fs::create_directory(file);
}

void fillDisk(const TempFolder&) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit nothingFits{0, 0};
    setrlimit(RLIMIT_FSIZE, &nothingFits);
}

void setPermissions(const TempFolder& folder, fs::perms permissions, fs::perm_options change) {
    fs::permissions(folder.path(), permissions, change);
    for (const auto& entry : fs::directory_iterator(folder.path())) fs::permissions(entry, permissions, change);
}

void setAllowed(const TempFolder& folder) {
    setPermissions(folder, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add);
}

void makeReadOnly(const TempFolder& folder) {
    setPermissions(folder, fs::perms::owner_write, fs::perm_options::remove);
    ASSERT_TRUE(dropCapabilities());
}

class MonkeyPlay : public testing::TestWithParam<bool> {};

}  // namespace

TEST_P(MonkeyPlay, LeavesNoDebtAndADayThatCanBeFinished) {
    Abuse game(abuseSeed());
    if (GetParam()) Abuse::enrich();
    // 10,000 frames in all.
    for (int round = 0; round < 5; ++round)
        for (const int frames : {20, 80, 200, 500, 1200}) game.takeTurns(frames);

    game.player.playUntil([] { return drive::find("DayNightSwitchLayer"); }, "the settlement");
    const AppraiseController* day = AppraiseController::getInstance();
    EXPECT_EQ(day->getVIPCount() + day->getNormalCount(),
              std::ssize(DailyTaskController::getInstance()->getDataOfCurrentDay()->getTaskID()));
    game.player.enterShop();
    countWholePhotos();
    EXPECT_THAT(FileUtils::getInstance()->getMissingFiles(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Abuse, MonkeyPlay, testing::Bool(), [](auto info) { return info.param ? "Rich" : "New"; });

TEST(Abuse, AKillAtAnyMomentLeavesAWholeSave) {
    constexpr int kKills = 5;
    const TempFolder data, scratch;
    std::mt19937 chance(abuseSeed());
    for (int kill = 0; kill < kKills; ++kill) {
        const std::string journalFile = scratch / std::to_string(kill);
        const pid_t child = fork();
        if (child == 0) {
            try {
                Abuse game(chance(), data.path());
                if (kill == 0) Abuse::enrich();
                // What each frame ended with, and what was written of it.
                std::ofstream journal(journalFile + ".commits"), written(journalFile + ".new");
                game.player.enterShop();
                Settings::getInstance()->finishWriting();
                append(journal, Settings::getInstance()->getAll());
                append(written, Settings::getInstance()->getSaved());
                game.onSaved = [&](const SavedValues& values) { append(journal, values); };
                game.onWritten = [&](const SavedValues& values) { append(written, values); };
                fs::rename(journalFile + ".new", journalFile);
                for (;;) game.takeTurns(300);
            } catch (const std::exception& error) {
                std::cerr << error.what() << '\n';
                _exit(1);
            }
        }
        int status = 0;
        while (!fs::exists(journalFile)) {
            ASSERT_EQ(waitpid(child, &status, WNOHANG), 0) << "the game did not reach the shop";
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(chance() % 1500));
        ::kill(child, SIGKILL);
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game ended by itself";

        inOwnProcess([&] {
            drive::Driver game({.dataDir = data.path()});
            // The kill may have come between a write and its entry in the journal. A write takes the newest commit,
            // which may be several frames after the one written before it: each is whole, as the frames are. The
            // writer may also have written the last frame's commit before that frame's watcher noted it: the store
            // then holds the frame after the journal's last, which is whole if its change from that one is.
            SavedValues told = wholeEntries(journalFile).back(), saved = Settings::getInstance()->getAll();
            const std::vector<SavedValues> frames = wholeEntries(journalFile + ".commits");
            const auto written = std::ranges::find(frames.rbegin(), frames.rend(), saved);
            const SavedValues& before = written == frames.rend()              ? frames.back()
                                        : std::next(written) != frames.rend() ? *std::next(written)
                                                                              : saved;
            EXPECT_FALSE(isHalfPurchase(before, saved));
            for (const char* key : {"key_lv_hearts", "THIS_DAY_KEY"})
                EXPECT_GE(std::stoi(saved[key]), std::stoi(told[key])) << key;
            game.frames(2);
            countWholePhotos();
            game.frames(2);
            EXPECT_THAT(game.host().takeDialogs(), testing::IsEmpty());
        });
    }
}

TEST(Abuse, ClosingItsTerminalEndsTheGameAsCleanlyAsTheOtherSignalsToEnd) {
    for (const int signal : {SIGHUP, SIGTERM, SIGINT}) {
        SCOPED_TRACE(sigabbrev_np(signal));
        const TempFolder data;
        int told[2];
        ASSERT_EQ(pipe(told), 0);
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            close(told[0]);
            // As in a game started from a terminal, which a test's process need not be.
            std::signal(signal, SIG_DFL);
            int frames = 0;
            try {
                drive::Driver game({.dataDir = data.path()});
                game.frames();
                storeNoisyPhoto();
                // Each frame makes progress after its commit, which only the next commit saves.
                game.setFrameWatcher([&] { Settings::getInstance()->setInt("frames_played", ++frames); });
                game.frames();
                if (write(told[1], "!", 1) != 1) _exit(1);
                for (;;) game.frames();
            } catch (const drive::Failure&) {
            }
            const std::string last = std::to_string(frames);
            _exit(write(told[1], last.data(), last.size()) > 0 ? 0 : 1);
        }
        close(told[1]);
        char ready = 0;
        ASSERT_EQ(read(told[0], &ready, 1), 1) << "the game did not start";
        ::kill(child, signal);
        std::string lastFrame;
        for (char digit; read(told[0], &digit, 1) == 1;) lastFrame += digit;
        close(told[0]);
        int status = 0;
        waitpid(child, &status, 0);

        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "it was ended at once";
        Settings saved;
        ASSERT_TRUE(saved.open(data.path()));
        EXPECT_EQ(saved.getString("frames_played"), lastFrame);
        expectWholePhotos(data.path(), 1);
    }

    // drive, waiting for its next command, saves what the last one changed before it ends.
    const TempFolder data;
    Program drive({DRIVE, "--data-dir", data / "saves"});
    drive.write("frames 1\nset key_gold_number 4321\n");
    for (int answer = 0; answer < 2; ++answer) ASSERT_TRUE(drive.readLine()) << "it did not answer";
    drive.signal(SIGHUP);
    EXPECT_EQ(drive.wait(), 0);
    Settings saved;
    ASSERT_TRUE(saved.open(data / "saves"));
    EXPECT_EQ(saved.getInt("key_gold_number"), 4321);
}

TEST(Abuse, TheGameLetsGoOfItsFolderOnlyOnceThePhotoOnItsWayIsWritten) {
    const TempFolder data;
    inOwnProcess([&] {
        {
            Game game({}, {.dataDir = data.path()});
            storeNoisyPhoto();
        }
        // From here on a second game can start, and it reads the index.
        ASSERT_TRUE(Settings().open(data.path()));
        expectWholePhotos(data.path(), 1);
    });
    // Nor is a temporary folder deleted while something is still being written into it.
    inOwnProcess([] {
        const LogCapture log;
        std::string folder;
        {
            Game game;
            folder = game.getDataDir();
            storeNoisyPhoto();
        }
        EXPECT_FALSE(fs::exists(folder));
        EXPECT_EQ(log.count("Cannot write"), 0);
    });
}

TEST(Abuse, APrizeThatWasPaidForOutlastsACrashWhileTheWheelTurns) {
    const TempFolder data;
    const auto openWheel = [](drive::Driver& game) {
        Player(game).enterShop();
        game.tapWhenStill("btn_raffle");
    };
    inOwnProcess([&] {
        drive::Driver game({.dataDir = data.path()});
        Settings::getInstance()->setInt("key_last_bonus_day", drive::Options().time / (24 * 3600));
        openWheel(game);
        game.tapWhenStill("btn_coin");
        game.seconds(1);
        // The game's second of play is over in a moment here, and its writer has had that second to save the payment.
        Settings::getInstance()->finishWriting();
        _exit(0);
    });
    drive::Driver game({.dataDir = data.path()});
    openWheel(game);
    game.tapWhenStill("FortuneWheel/btn_get");
    game.waitGone("FortuneWheel/btn_get");
    game.tapWhenStill("FortuneWheel/btn_close");
    game.waitGone("FortuneWheel");
    game.tapWhenStill("btn_raffle");
    game.seconds(1);
    EXPECT_FALSE(drive::find("FortuneWheel/btn_get")) << "it is paid once";
}

TEST(Abuse, ABadDiskIsExplainedAndLosesNothing) {
    const struct {
        void (*spoil)(const TempFolder&);
        std::vector<std::string> messages;
        // After a day of two orders, and one more order on the bad disk.
        std::size_t photosListed, picturesKept;
        std::vector<std::string> unsaid = {};
    } cases[] = {
        {[](const TempFolder& data) { garble(data / "settings.db"); }, {"spare copy"}, 3, 6},
        {[](const TempFolder& data) { garble(data / "CakeDataStoreFile.zr"); }, {"album could not be read"}, 1, 6},
        {[](const TempFolder& data) { lengthen(data / "CakeDataStoreFile.zr"); }, {"album could not be read"}, 1, 6},
        {[](const TempFolder& data) { block(data / "CakeDataStoreFile.zr"); }, {"album could not be read"}, 1, 6},
        {fillDisk, {"progress cannot be saved", "album cannot be changed"}, 2, 4},
        {makeReadOnly, {"progress cannot be saved", "album cannot be changed"}, 2, 4},
        {[](const TempFolder& data) { mkfifo((data / "settings.db-journal").c_str(), 0644); }, {"spare copy"}, 3, 6},
        // A save that may not be read is named, and played from its spare without being written over.
        {[](const TempFolder& data) {
             fs::permissions(data / "settings.db", fs::perms::none);
             ASSERT_TRUE(dropCapabilities());
         },
         {"saved game cannot be read", "/settings.db"},
         3,
         6,
         {"spare copy", "progress cannot be saved"}},
        // Another program's file, or one of a newer version, is left as it is, named, and played around.
        {[](const TempFolder& data) {
             fs::remove(data / "settings.db");
             plantDatabaseWithJournalToRollBack(data / "settings.db");
         },
         {"belongs to another program", "/settings.db"},
         3,
         6,
         {"spare copy", "progress cannot be saved"}},
        {[](const TempFolder& data) {
             alter(data / "settings.db",
                   "PRAGMA application_id = " + std::to_string(SettingsFile::kMark | (SettingsFile::kFormat + 1)));
         },
         {"newer version", "/settings.db"},
         3,
         6,
         {"spare copy", "progress cannot be saved"}},
    };
    const TempFolder firstDay;
    inOwnProcess([&] {
        drive::Driver game({.dataDir = firstDay.path()});
        Player(game).finishDay();
    });
    Settings before;
    ASSERT_TRUE(before.open(firstDay.path()));
    before.close();

    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        const TempFolder data;
        fs::copy(firstDay.path(), data.path(), fs::copy_options::recursive);
        inOwnProcess([&] {
            c.spoil(data);
            drive::Driver game({.dataDir = data.path()});
            EXPECT_EQ(Settings::getInstance()->getAll(), before.getAll());
            Player(game, Player::Way::Bake).serveOrder();
            const std::vector<std::string> dialogs = game.host().takeDialogs();
            for (const std::string& message : c.messages) EXPECT_THAT(dialogs, Contains(HasSubstr(message)).Times(1));
            for (const std::string& message : c.unsaid) EXPECT_THAT(dialogs, Not(Contains(HasSubstr(message))));
        });

        setAllowed(data);
        inOwnProcess([&] {
            drive::Driver game({.dataDir = data.path()});
            for (const char* key : {"key_gold_number", "key_lv_hearts", "THIS_DAY_KEY"})
                EXPECT_GE(Settings::getInstance()->getInt(key), before.getInt(key)) << key;
            EXPECT_EQ(countWholePhotos(), c.photosListed);
        });
        const auto isPicture = [](const fs::path& file) {
            return file.string().ends_with("_canvas.png") || file.string().ends_with("_thumbnail.png");
        };
        EXPECT_EQ(std::count_if(fs::directory_iterator(data.path()), {}, isPicture), c.picturesKept);
    }
}

TEST(Abuse, APlayerWhoPlaysOnWhileNothingIsSavedIsToldAgainAtTheEndOfEachDay) {
    constexpr int kDays = 3;
    const TempFolder data;
    inOwnProcess([&] {
        drive::Driver game({.dataDir = data.path()});
        Player player(game);
        player.enterShop();
        // The disk fills between two writes, not between the store's and the spare's of one, which would be told twice.
        Settings::getInstance()->finishWriting();
        // Only the soft limit, so that the room, and the test's own output, come back before the results are told.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit;
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlim_t roomy = std::exchange(limit.rlim_cur, 0);
        setrlimit(RLIMIT_FSIZE, &limit);
        std::vector<long> told;
        for (int day = 1; day <= kDays; ++day) {
            player.finishDay();
            told.push_back(std::ranges::count_if(game.host().takeDialogs(), [](const std::string& dialog) {
                return dialog.find("progress cannot be saved") != std::string::npos;
            }));
        }
        limit.rlim_cur = roomy;
        setrlimit(RLIMIT_FSIZE, &limit);
        // The first day's commits tell of it too.
        EXPECT_THAT(told, testing::ElementsAre(2, 1, 1));
    });
}
