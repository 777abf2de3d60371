#include <gmock/gmock.h>
#include <sys/wait.h>

#include "Engine/storage/FileUtils.h"
#include "Engine/storage/Settings.h"
#include "Tests/Support/TempFolder.h"

using namespace engine;
using testing::HasSubstr;

namespace {

// Runs the real command, in a folder of its own and with no display.
struct Launcher : testing::Test {
#ifdef __SANITIZE_ADDRESS__
    void SetUp() override { GTEST_SKIP() << "the java command cannot load a sanitized library"; }
#endif

    int run(const std::string& command) {
        const int status =
            std::system(("cd " + folder.path() + "; unset DISPLAY; exec >output 2>&1; " + command).c_str());
        output = FileUtils::getInstance()->readFile(folder / "output").value_or("");
        return WEXITSTATUS(status);
    }

    const TempFolder folder;
    std::string output;
};

TEST_F(Launcher, BadOptionsGetTheUsageText) {
    const std::pair<const char*, const char*> cases[] = {
        {"--frosting", "unknown option --frosting"},
        {"--size", "--size needs a value"},
        {"--size 0x0", "each side must be"},
        {"--size big", "not a size: big"},
        {"--language fr", "unknown language fr"},
        {"--data-dir ''", "--data-dir needs a value"},
        // Not text in UTF-8, which the launcher chooses where the locale has no character set.
        {"--data-dir \"$(printf 'caf\\351')\"", "not text in this system's character set"},
    };
    for (const auto& [options, says] : cases) {
        EXPECT_EQ(run(std::string("timeout 60 " LAUNCHER " ") + options), 2) << options;
        EXPECT_THAT(output, HasSubstr("Usage: cake-shop"));
        EXPECT_THAT(output, HasSubstr(says));
    }
}

TEST_F(Launcher, RefusesADataFolderThatIsInUseAndTellsThePlayer) {
    Settings otherProcess;
    ASSERT_TRUE(otherProcess.open(folder.path()));
    // Without a display the host's dialog goes to the log.
    for (const auto& [language, notice] :
         {std::pair{"en", "dialog: Cake Shop is already open"}, {"zh", "dialog: 蛋糕店已经"}}) {
        EXPECT_EQ(run("timeout 60 " LAUNCHER " --language " + std::string(language) + " --data-dir " + folder.path()),
                  1);
        EXPECT_THAT(output, HasSubstr(folder.path()));
        EXPECT_THAT(output, HasSubstr(notice));
    }
}

TEST_F(Launcher, RefusesADataFolderThatCannotBeUsedAndSaysWhy) {
    // A file where the folder should be, and a folder too deep to save in: the player is told what is wrong, not that
    // the game is open elsewhere.
    const struct {
        std::string folder;
        const char* language;
        const char* notice;
    } cases[] = {
        {folder.write("not-a-folder", "x"), "en", "dialog: Cake Shop cannot keep its saved game in this folder"},
        {folder / "not-a-folder", "zh", "dialog: 蛋糕店不能把存档放在"},
        {folder.deepFolder(4000), "en", "dddd\nIts path is too long."},
        {folder.deepFolder(4000), "zh", "dddd\n这个文件夹的路径太长了"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run("timeout 60 " LAUNCHER " --language " + std::string(c.language) + " --data-dir " + c.folder), 1);
        EXPECT_THAT(output, HasSubstr(c.notice));
        EXPECT_THAT(output, testing::Not(HasSubstr("already open")));
    }
}

TEST_F(Launcher, PlaysFromTheUsersDataFolderTellsOfADamagedSaveAndClosesCleanly) {
    // Closing the terminal that runs the game ends it as cleanly as being told to end.
    for (const std::string signal : {"TERM", "HUP"}) {
        const std::string home = folder / signal;
        folder.write(signal + "/cake-shop/settings.db", std::string(5000, 'x'));
        const std::string start = "XDG_DATA_HOME=" + home + " timeout 120 " LAUNCHER " --size 480x320 --language zh & ";
        // The game has launched once its first frame has saved the language. The welcome may be told of before the
        // damaged save, so the wait is for the notice of the damage itself.
        const std::string waitForLaunch = "while kill -0 $! && ! (grep -rqs languageCode " + home +
                                          "/cake-shop && grep -q 存档损坏 output); do sleep 0.1; done; ";
        EXPECT_EQ(run(start + waitForLaunch + "kill -" + signal + " $!; wait $!"), 0) << signal << output;
        EXPECT_THAT(output, HasSubstr("存档损坏"));
        EXPECT_FALSE(std::filesystem::exists(home + "/cake-shop/settings.db-wal")) << signal;

        Settings saved;
        ASSERT_TRUE(saved.open(home + "/cake-shop"));
        EXPECT_EQ(saved.getString("languageCode"), "zh");
    }
}

}  // namespace
