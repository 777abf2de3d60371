#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "Engine/storage/FileUtils.h"
#include "Engine/storage/Settings.h"
#include "Tests/Host/LaunchedGame.h"
#include "Tests/Support/Locales.h"
#include "Tests/Support/Program.h"
#include "Tests/Support/TempFolder.h"

using namespace engine;
using testing::HasSubstr;

namespace {

// Starting the whole game may take this long on a busy machine.
constexpr std::chrono::seconds kLongestStart{120};
constexpr std::chrono::milliseconds kPollTime{100};

// Runs the real command, in a folder of its own and with no display.
struct Launcher : testing::Test {
#ifdef __SANITIZE_ADDRESS__
    void SetUp() override { GTEST_SKIP() << "the java command cannot load a sanitized library"; }
#endif

    Program::Setup setup(std::vector<std::pair<std::string, std::optional<std::string>>> environment = {}) const {
        environment.emplace_back("DISPLAY", std::nullopt);
        return {.folder = folder.path(), .environment = std::move(environment), .joinErrors = true};
    }

    int run(std::vector<std::string> options) {
        options.insert(options.begin(), LAUNCHER);
        Finished finished = runProgram(std::move(options), setup());
        output = std::move(finished.output);
        return finished.status;
    }

    const TempFolder folder;
    std::string output;
};

TEST_F(Launcher, BadOptionsGetTheUsageText) {
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--frosting"}, "unknown option --frosting"},
        {{"--size"}, "--size needs a value"},
        {{"--size", "0x0"}, "each side must be"},
        {{"--size", "big"}, "not a size: big"},
        {{"--language", "fr"}, "unknown language fr"},
        {{"--data-dir", ""}, "--data-dir needs a value"},
        // Not text in UTF-8, which the launcher chooses where the locale has no character set.
        {{"--data-dir", "caf\351"}, "not text in this system's character set"},
    };
    for (const auto& [options, says] : cases) {
        EXPECT_EQ(run(options), 2) << options.front();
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
        EXPECT_EQ(run({"--language", language, "--data-dir", folder.path()}), 1);
        EXPECT_THAT(output, HasSubstr(folder.path()));
        EXPECT_THAT(output, HasSubstr(notice));
    }
}

TEST_F(Launcher, RefusesADataFolderThatCannotBeUsedAndSaysWhy) {
    // A file where the folder should be, a folder too deep to save in, and a folder of the player's where something of
    // theirs stands at the name of the game's own folder within it: the player is told what is wrong, not that the
    // game is open elsewhere.
    folder.write("players/notes.txt", "the player's");
    folder.write("players/cake-shop", "the player's");
    const struct {
        std::string folder;
        const char* language;
        const char* notice;
    } cases[] = {
        {folder.write("not-a-folder", "x"), "en", "dialog: Cake Shop cannot keep its saved game in this folder"},
        {folder / "not-a-folder", "zh", "dialog: 蛋糕店不能把存档放在"},
        {folder.deepFolder(4000), "en", "dddd\nIts path is too long."},
        {folder.deepFolder(4000), "zh", "dddd\n这个文件夹的路径太长了"},
        {folder / "players", "en", "players\nIt holds other files, and so does its folder cake-shop."},
        {folder / "players", "zh", "players\n这个文件夹和其中的 cake-shop 文件夹里都有别的文件"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run({"--language", c.language, "--data-dir", c.folder}), 1);
        EXPECT_THAT(output, HasSubstr(c.notice));
        EXPECT_THAT(output, testing::Not(HasSubstr("already open")));
    }
}

TEST_F(Launcher, PlaysFromTheUsersDataFolderTellsOfADamagedSaveAndClosesCleanly) {
    // Closing the terminal that runs the game ends it as cleanly as being told to end.
    for (const auto& [signal, name] : {std::pair{SIGTERM, "TERM"}, {SIGHUP, "HUP"}}) {
        const std::string home = folder / name;
        folder.write(std::string(name) + "/cake-shop/settings.db", std::string(5000, 'x'));
        Program::Setup playing = setup({{"XDG_DATA_HOME", home}});
        playing.patience = kLongestStart;
        Program game({LAUNCHER, "--size", "480x320", "--language", "zh"}, playing);
        // The game has launched once its first frame has saved the language. The welcome may be told of before the
        // damaged save, so the wait is for the notice of the damage itself.
        const auto launched = [&] {
            return game.output().find("存档损坏") != std::string::npos && anyFileHolds(home, "languageCode");
        };
        while (!launched() && game.readFor(kPollTime)) {
        }
        game.signal(signal);
        EXPECT_EQ(game.wait(), 0) << name << game.output();
        output = game.output();
        EXPECT_THAT(output, HasSubstr("存档损坏"));
        EXPECT_FALSE(std::filesystem::exists(home + "/cake-shop/settings.db-wal")) << name;

        Settings saved;
        ASSERT_TRUE(saved.open(home + "/cake-shop"));
        EXPECT_EQ(saved.getString("languageCode"), "zh");
    }
}

// The launcher as the build would have made it in that folder.
std::string launcherIn(const std::string& root) {
    std::filesystem::create_directories(root + "/bin");
    for (const char* part : {"lib", "assets"})
        std::filesystem::create_directory_symlink(BUILD_DIR "/" + std::string(part), root + "/" + part);
    std::string script = FileUtils::getInstance()->readFile(LAUNCHER).value_or("");
    for (std::size_t at = 0; (at = script.find(BUILD_DIR, at)) != std::string::npos; at += root.size())
        script.replace(at, std::string_view(BUILD_DIR).size(), root);
    const std::string launcher = root + "/bin/cake-shop";
    std::ofstream(launcher) << script;
    std::filesystem::permissions(launcher, std::filesystem::perms::owner_all);
    return launcher;
}

TEST_F(Launcher, StartsAndFindsTheSavedGameUnderEveryLocaleWhateverTheLettersInThePaths) {
    const std::string locales = makeLocales(folder);
    if (locales.empty()) GTEST_SKIP() << kNoLocales;
    const std::string plain = LAUNCHER, accented = launcherIn(folder / kAccented);
    const struct {
        const char* locale;
        const std::string& launcher;
        std::string home;
        // Whether the home's name can be used: what Java reads as a replacement character cannot.
        bool usable;
        // The option given; without one the game follows the locale, which is Chinese here.
        bool chosen = true;
    } cases[] = {
        // The home was read as Latin-1, and a new game begun in a folder of another name.
        {"en_US.ISO-8859-1", plain, kAccented, true},
        // The library was given another name for its assets, and found no texts.
        {"en_US.ISO-8859-1", accented, "home", true},
        {"en_US.ISO-8859-1", accented, kLatin1, true},
        // Java was left with ASCII alone, and found no class.
        {"fr_FR.UTF-8", accented, kAccented, true},
        {"zh_CN.UTF-8", accented, kAccented, true, false},
        {"C.UTF-8", accented, kAccented, true},
        // A home that is not text in the character set is refused, not read as another folder.
        {"C.UTF-8", plain, kLatin1, false},
        {"fr_FR.UTF-8", plain, kLatin1, false},
    };
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        const auto& c = cases[row];
        const std::string trace = std::string(c.locale) +
                                  (c.launcher == plain ? "" : std::string(", the game in ") + kAccented) + ", home " +
                                  testing::PrintToString(c.home);
        SCOPED_TRACE(trace);
        const std::string place = folder / std::to_string(row), home = place + "/" + c.home;
        std::filesystem::create_directories(home);
        Program::Setup setup = this->setup({{"HOME", home},
                                            {"LANG", c.locale},
                                            {"LOCPATH", locales},
                                            {"LC_ALL", std::nullopt},
                                            {"LC_CTYPE", std::nullopt},
                                            {"LC_MESSAGES", std::nullopt},
                                            {"XDG_DATA_HOME", std::nullopt},
                                            {"XDG_CONFIG_HOME", std::nullopt}});
        setup.patience = kLongestStart;
        std::vector<std::string> command = {c.launcher, "--size", "480x320"};
        if (c.chosen) command.insert(command.end(), {"--language", "zh"});
        Program game(command, setup);
        if (!c.usable) {
            EXPECT_EQ(game.wait(), 2) << game.output();
            EXPECT_THAT(game.output(),
                        HasSubstr("the name of the data folder is not text in this system's character set"));
            EXPECT_FALSE(std::filesystem::exists(home + "/.local"));
            continue;
        }
        while (!anyFileHolds(place, "languageCode") && game.readFor(kPollTime)) {
        }
        game.signal(SIGTERM);
        EXPECT_EQ(game.wait(), 0) << game.output();
        EXPECT_THAT(game.output(), testing::Not(HasSubstr("cannot read")));
        const std::string data = home + "/.local/share/cake-shop";
        Settings saved;
        EXPECT_TRUE(std::filesystem::exists(data + "/settings.db") && saved.open(data) &&
                    saved.getString("languageCode") == "zh")
            << "no game was saved in " << data;
    }
}

}  // namespace
