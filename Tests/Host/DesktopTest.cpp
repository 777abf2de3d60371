#include <gmock/gmock.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>

#include "Engine/storage/FileUtils.h"
#include "Engine/storage/Settings.h"
#include "Tests/Support/TempFolder.h"
#include "Tests/Support/XServer.h"

extern char** environ;

using namespace engine;
using namespace std::chrono_literals;
using testing::HasSubstr;

namespace {

// Far longer than the game takes to start, or a card to follow its window, on a busy machine.
constexpr auto kPatience = 60s;
constexpr auto kPoll = 50ms;
constexpr int kTiny = 16;
// The cream of a card.
constexpr unsigned kCream = 0xfffaf2;

// The program that X knows the game's own window by; the host's cards are known by their Java class.
constexpr const char* kGame = "java";

// The real game on a desktop of the test's own, started as a player starts it, from a folder of its own.
struct Desktop : testing::Test {
#ifdef __SANITIZE_ADDRESS__
    void SetUp() override { GTEST_SKIP() << "the java command cannot load a sanitized library"; }
#endif

    ~Desktop() override {
        if (game > 0) {
            kill(game, SIGKILL);
            waitpid(game, nullptr, 0);
        }
    }

    // From the folder `place`, which holds its data folder and its output. `environment` is put before the
    // command, as in a shell.
    void play(const std::string& place, const std::string& size, const std::string& environment = "") {
        here = folder / place;
        std::filesystem::create_directories(here + "/data");
        const std::string command = "cd " + here + " && exec env " + environment +
                                    " timeout 120 " LAUNCHER " --language en --size " + size +
                                    " --data-dir data >output 2>&1";
        const char* arguments[] = {"/bin/sh", "-c", command.c_str(), nullptr};
        ASSERT_EQ(posix_spawn(&game, "/bin/sh", nullptr, nullptr, const_cast<char**>(arguments), environ), 0);
    }

    // The exit status, once the game has ended by itself.
    int ended() {
        int status = 0;
        waitpid(game, &status, 0);
        game = -1;
        output = FileUtils::getInstance()->readFile(here + "/output").value_or("");
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    std::optional<XServer::Window> window(XServer& x, bool card) {
        for (const XServer::Window& seen : x.windows()) {
            const bool isGame = seen.program == kGame && seen.title == "Cake Shop";
            // Java keeps windows of a pixel or two, never shown, beside its own.
            if (card ? !isGame && seen.width > kTiny && seen.height > kTiny : isGame) return seen;
        }
        return std::nullopt;
    }

    // Waits until the game's window and its card, which is never viewable while there is none, are as asked; false if
    // they never are.
    bool waitUntil(XServer& x,
                   const std::function<bool(const XServer::Window& game, const XServer::Window& card)>& is) {
        for (auto waited = 0ms; waited < kPatience; waited += kPoll) {
            const auto game = window(x, false);
            if (game && is(*game, window(x, true).value_or(XServer::Window{}))) return true;
            std::this_thread::sleep_for(kPoll);
        }
        return false;
    }

    static bool covers(const XServer::Window& game, const XServer::Window& card) {
        return card.viewable && game.viewable && card.x == game.x && card.y == game.y && card.width == game.width &&
               card.height == game.height;
    }

    const TempFolder folder;
    std::string here;
    pid_t game = -1;
    std::string output;
};

TEST_F(Desktop, ACardHidesWithItsMinimisedWindowAndComesBackWithIt) {
    for (const bool windowManager : {false, true}) {
        SCOPED_TRACE(windowManager ? "openbox" : "no window manager");
        XServer x(1920, 1080, windowManager);
        if (!x.started()) GTEST_SKIP() << x.reason();
        // The consent's card opens over the window at the first start.
        play(windowManager ? "managed" : "bare", "1280x720");
        ASSERT_TRUE(waitUntil(x, covers)) << "no card over the window";
        const unsigned long gameWindow = window(x, false)->id;

        x.minimise(gameWindow);
        EXPECT_TRUE(waitUntil(x, [](const auto& game, const auto& card) { return !game.viewable && !card.viewable; }))
            << "the card stays on the desktop";
        x.restore(gameWindow);
        EXPECT_TRUE(waitUntil(x, covers)) << "the card does not come back over its window";
        kill(game, SIGTERM);
        EXPECT_EQ(ended(), 0) << output;
    }
}

TEST_F(Desktop, ALostDisplayEndsTheGameAsSIGTERMDoesWithOneLineInTheLogAndNoCrash) {
    // With a card over the window the host's dialogs have a display of their own, which goes away as well.
    for (const bool card : {true, false}) {
        SCOPED_TRACE(card ? "a card open" : "no card");
        const std::string place = card ? "card" : "game";
        XServer x(1280, 720, false);
        if (!x.started()) GTEST_SKIP() << x.reason();
        if (!card) folder.write(place + "/data/consent-given", "");
        play(place, "960x640");
        if (card) {
            ASSERT_TRUE(waitUntil(x, covers)) << "no card over the window";
        } else {
            ASSERT_TRUE(waitUntil(x, [](const auto& game, const auto&) { return game.viewable; })) << "no window";
            // The game has launched once its first frame has saved the language.
            for (auto waited = 0ms; waited < kPatience && std::system(("grep -rqs languageCode " + here).c_str());
                 waited += kPoll)
                std::this_thread::sleep_for(kPoll);
        }
        x.kill();
        EXPECT_EQ(ended(), 0) << output;

        EXPECT_THAT(output, HasSubstr("The display has gone away, so the game ends"));
        EXPECT_EQ(output.find("The display has gone away"), output.rfind("The display has gone away")) << output;
        for (const auto& file : std::filesystem::directory_iterator(here))
            EXPECT_THAT(file.path().filename().string(), testing::Not(testing::StartsWith("hs_err"))) << output;
        EXPECT_FALSE(std::filesystem::exists(here + "/data/settings.db-wal"));
        Settings saved;
        ASSERT_TRUE(saved.open(here + "/data"));
        EXPECT_EQ(saved.getString("languageCode"), "en");
    }
}

TEST_F(Desktop, ACardLiesOverItsWindowAndIsOfOneSizeInPixelsAtEveryDesktopScale) {
    // Java takes a scale from either, and only whole ones.
    const char* scales[] = {"", "GDK_SCALE=2", "JAVA_TOOL_OPTIONS=-Dsun.java2d.uiScale=2",
                            "JAVA_TOOL_OPTIONS=-Dsun.java2d.uiScale=1.25",
                            "JAVA_TOOL_OPTIONS=-Dsun.java2d.uiScale=1.5"};
    std::optional<XServer::Box> unscaled;
    for (const char* scale : scales) {
        SCOPED_TRACE(scale);
        XServer x(3840, 2160, false);
        if (!x.started()) GTEST_SKIP() << x.reason();
        play(std::to_string(&scale - scales), "1920x1080", scale);
        ASSERT_TRUE(waitUntil(x, covers)) << "no card over the window";
        // Once the card has sprung in, it keeps its size.
        const unsigned long card = window(x, true)->id;
        constexpr int kSameLooks = 10;
        XServer::Box face;
        for (auto [waited, same] = std::pair(0ms, 0); waited < kPatience && same < kSameLooks; waited += kPoll) {
            std::this_thread::sleep_for(kPoll);
            const XServer::Box now = x.extentOf(card, kCream);
            same = now == face && now.width > 0 ? same + 1 : 0;
            face = now;
        }
        ASSERT_GT(face.width, 0);
        if (!unscaled) unscaled = face;
        // Laid out in Java's units, which may be two pixels, a part may be a pixel larger or smaller.
        constexpr int kRounding = 8;
        EXPECT_NEAR(face.width, unscaled->width, kRounding);
        EXPECT_NEAR(face.height, unscaled->height, kRounding);
        EXPECT_NEAR(face.x, unscaled->x, kRounding);
        EXPECT_NEAR(face.y, unscaled->y, kRounding);
        kill(game, SIGTERM);
        EXPECT_EQ(ended(), 0) << output;
    }
}

}  // namespace
