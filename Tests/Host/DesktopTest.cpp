#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>

#include "Engine/storage/Settings.h"
#include "Tests/Host/LaunchedGame.h"
#include "Tests/Support/GamesOwnFolder.h"
#include "Tests/Support/TempFolder.h"
#include "Tests/Support/XServer.h"

using namespace engine;
using namespace std::chrono_literals;
using testing::HasSubstr;

namespace {

// Far longer than the game takes to start, or a card to follow its window, on a busy machine.
constexpr auto kPatience = 60s;
// A screen of 4K drawn without a graphics card, on a machine that runs other tests beside.
constexpr auto kLargePatience = 180s;
constexpr auto kPoll = 50ms;
// The cream of a card, and the colour of another program's window.
constexpr unsigned kCream = 0xfffaf2, kOther = 0x20c040;

// The real game on a desktop of the test's own, started as a player starts it, from a folder of its own.
struct Desktop : testing::Test {
#ifdef __SANITIZE_ADDRESS__
    void SetUp() override { GTEST_SKIP() << "the java command cannot load a sanitized library"; }
#endif

    // From the folder `place`, which holds its data folder and its output, where the host tells which button has the
    // keys.
    void play(const std::string& place, const std::string& size, LaunchedGame::Environment environment = {}) {
        here = folder / place;
        environment.emplace_back("CAKE_SHOP_DEBUG", "1");
        game.emplace(here, size, std::move(environment));
    }

    // The exit status, once the game has ended by itself.
    int ended() {
        const int status = game->wait();
        output = game->output();
        return status;
    }

    static std::optional<XServer::Window> window(XServer& x, bool card) {
        if (!card) return LaunchedGame::window(x);
        const std::vector<XServer::Window> cards = LaunchedGame::cards(x);
        if (cards.empty()) return std::nullopt;
        return cards.front();
    }

    // Waits until the game's window and its card, which is never viewable while there is none, are as asked, and notes
    // them as they were then; false if they never are. A later look may not find the card: Java's toolkit takes its
    // owner for a moment as a window manager shows it.
    bool waitUntil(XServer& x, const std::function<bool(const XServer::Window& game, const XServer::Window& card)>& is,
                   std::chrono::milliseconds patience = kPatience) {
        for (auto waited = 0ms; waited < patience; waited += kPoll) {
            const auto game = window(x, false);
            const XServer::Window card = window(x, true).value_or(XServer::Window{});
            if (game && is(*game, card)) {
                seenGame = *game;
                seenCard = card;
                return true;
            }
            std::this_thread::sleep_for(kPoll);
        }
        return false;
    }

    // Waits until a card lies over the window and has opened: the host puts the keys on one of its buttons last as it
    // shows a card. What a test does to the windows sooner races the card's own opening.
    bool waitForOpenCard(XServer& x) {
        return waitUntil(x, [&](const XServer::Window& gameWindow, const XServer::Window& card) {
            return covers(gameWindow, card) && said("The keys are on ");
        });
    }

    // Whether the game or its host has written this in its output so far.
    bool said(const std::string& text) const { return game->output().find(text) != std::string::npos; }

    static bool waitFor(const std::function<bool()>& is, std::chrono::milliseconds patience = kPatience) {
        for (auto waited = 0ms; waited < patience; waited += kPoll) {
            if (is()) return true;
            std::this_thread::sleep_for(kPoll);
        }
        return false;
    }

    // The card's face once it has sprung in and keeps its size; empty if it never does.
    static XServer::Box settledFace(XServer& x, unsigned long card) {
        constexpr int kSameLooks = 10;
        XServer::Box face;
        for (auto [waited, same] = std::pair(0ms, 0); waited < kPatience && same < kSameLooks; waited += kPoll) {
            std::this_thread::sleep_for(kPoll);
            const XServer::Box now = x.extentOf(card, kCream);
            same = now == face && now.width > 0 ? same + 1 : 0;
            face = now;
        }
        return face;
    }

    static bool covers(const XServer::Window& game, const XServer::Window& card) {
        return card.viewable && game.viewable && card.x == game.x && card.y == game.y && card.width == game.width &&
               card.height == game.height;
    }

    const TempFolder folder;
    std::string here;
    std::optional<LaunchedGame> game;
    std::string output;
    // What `waitUntil` last saw as asked.
    XServer::Window seenGame{}, seenCard{};
};

TEST_F(Desktop, ACardHidesWithItsMinimisedWindowAndComesBackWithIt) {
    for (const std::string windowManager : {"", "openbox", "icewm", "fluxbox"}) {
        SCOPED_TRACE(windowManager.empty() ? "no window manager" : windowManager);
        XServer x({.width = 1920, .height = 1080, .windowManager = windowManager});
        if (!x.started()) GTEST_SKIP() << x.reason();
        // The consent's card opens over the window at the first start.
        play(windowManager.empty() ? "bare" : windowManager, "1280x720");
        ASSERT_TRUE(waitForOpenCard(x)) << "no card over the window: " << game->output();
        const unsigned long gameWindow = seenGame.id;

        x.minimise(gameWindow);
        EXPECT_TRUE(waitUntil(x, [](const auto& game, const auto& card) { return !game.viewable && !card.viewable; }))
            << "the card stays on the desktop";
        x.restore(gameWindow);
        EXPECT_TRUE(waitUntil(x, covers)) << "the card does not come back over its window";
        game->signal(SIGTERM);
        EXPECT_EQ(ended(), 0) << output;
    }
}

TEST_F(Desktop, ACardIsADialogOfItsWindowAboveItAloneAndGivesTheKeysBackToIt) {
    for (const std::string windowManager : {"openbox", "icewm", "fluxbox"}) {
        SCOPED_TRACE(windowManager);
        XServer x({.width = 1920, .height = 1080, .windowManager = windowManager});
        if (!x.started()) GTEST_SKIP() << x.reason();
        play(windowManager, "1280x720");
        ASSERT_TRUE(waitForOpenCard(x)) << "no card over the window: " << game->output();
        // Java's toolkit takes the owner from a window that it made ownerless as a window manager shows it, and the
        // host gives it back.
        const auto dialogOfTheGame = [](const XServer::Window& game, const XServer::Window& card) {
            const auto& states = card.states;
            return card.viewable && card.transientFor == game.id && card.program == game.program &&
                   card.programClass == game.programClass &&
                   std::find(states.begin(), states.end(), "_NET_WM_STATE_SKIP_TASKBAR") != states.end();
        };
        ASSERT_TRUE(waitUntil(x, dialogOfTheGame)) << "the card is not a dialog of the game's window";
        const XServer::Window gameWindow = seenGame, card = seenCard;

        // Another program over a corner of the game is seen whole, above the card, and has the keys.
        const unsigned long other = x.openOtherProgram(gameWindow.x + 20, gameWindow.y + 20, 160, 120, kOther);
        const auto seenWhole = [&] {
            for (const XServer::Window& seen : x.windows()) {
                if (seen.id == other) return x.extentOf(other, kOther) == XServer::Box{0, 0, seen.width, seen.height};
            }
            return false;
        };
        EXPECT_TRUE(waitFor([&] { return seenWhole() && x.hasKeys(other); }))
            << "the card hides the other program: seen whole " << seenWhole() << ", has the keys " << x.hasKeys(other);

        // The player turns back to the game, as by its task in a task bar, which hands the keys to its card, and
        // answers the card by a key.
        x.activate(gameWindow.id);
        ASSERT_TRUE(waitFor([&] { return x.hasKeys(card.id); })) << "the card did not get the keys";
        x.press("Escape");
        EXPECT_TRUE(waitUntil(x, [](const auto&, const auto& card) { return !card.viewable; }));
        EXPECT_TRUE(waitFor([&] { return x.hasKeys(gameWindow.id); })) << "the keys did not go back to the game";
        // The game hears them: its back key asks whether to leave.
        x.press("Escape");
        EXPECT_TRUE(waitUntil(x, covers)) << "the game did not hear its back key";
        game->signal(SIGTERM);
        EXPECT_EQ(ended(), 0) << output;
    }
}

TEST_F(Desktop, ACardLivesThroughAChangeOfScreenWholeOnTheNewOne) {
    const struct {
        const char* name;
        std::string windowManager, size;
    } cases[] = {{"full screen", "", LaunchedGame::kFullScreen},
                 {"full screen, a window manager", "openbox", LaunchedGame::kFullScreen},
                 // Left in the middle of the old screen, mostly off the new one.
                 {"a window", "", "1280x720"}};
    for (const auto& screenCase : cases) {
        SCOPED_TRACE(screenCase.name);
        XServer x({.width = 3840, .height = 2160, .windowManager = screenCase.windowManager, .resizable = true});
        if (!x.started()) GTEST_SKIP() << x.reason();
        const std::string place = std::to_string(&screenCase - cases);
        play(place, screenCase.size);
        // The consent, which the title asks for once it hears keys, and then the title's back key asks whether to
        // leave.
        ASSERT_TRUE(waitUntil(x, covers, kLargePatience)) << "no consent over the window";
        // With no window manager the keys go where the pointer is, which the player leaves over the game.
        const XServer::Window consent = seenCard;
        x.click(consent.x + consent.width / 40, consent.y + consent.height / 2);
        ASSERT_TRUE(
            waitFor([&] { return x.hasKeys(consent.id) && said("The keys are on \"Not now\""); }, kLargePatience));
        x.press("Escape");
        ASSERT_TRUE(waitUntil(
            x, [](const auto&, const auto& card) { return !card.viewable; }, kLargePatience));
        x.press("Escape");
        ASSERT_TRUE(waitUntil(x, covers, kLargePatience)) << "no question over the window";
        ASSERT_TRUE(waitFor([&] { return said("The keys are on \"Cancel\""); }, kLargePatience));
        const XServer::Box before = settledFace(x, seenCard.id);
        ASSERT_GT(before.width, 0);

        constexpr int kWidth = 1920, kHeight = 1080;
        ASSERT_TRUE(x.resizeScreen(kWidth, kHeight));
        // A window manager fits a full-screen window to the screen as it knows the screen, which for the screen in a
        // window that stands in for a monitor here is the old one.
        const bool fits = screenCase.size == LaunchedGame::kFullScreen && screenCase.windowManager.empty();
        // The whole card, drawn again on the new screen: at least as large as it was drawn at the scale of a screen
        // half as large, less a tenth for rounding.
        const auto wholeOnTheScreen = [&](const XServer::Window& game, const XServer::Window& card) {
            if (fits && !(game.x == 0 && game.y == 0 && game.width == kWidth && game.height == kHeight)) return false;
            if (!card.viewable) return false;
            const XServer::Box face = x.extentOf(card.id, kCream);
            return 20 * face.width >= 9 * before.width && 20 * face.height >= 9 * before.height &&
                   card.x + face.x >= 0 && card.y + face.y >= 0 && card.x + face.x + face.width <= kWidth &&
                   card.y + face.y + face.height <= kHeight;
        };
        EXPECT_TRUE(waitUntil(x, wholeOnTheScreen, kLargePatience)) << game->output();
        // Still the question, unanswered, and answered by its own button.
        EXPECT_THAT(game->output(), testing::Not(HasSubstr("closes as cancelled")));
        x.press("Tab");
        EXPECT_TRUE(waitFor([&] { return said("keys are on \"Leave\""); }, kLargePatience));
        x.press("Return");
        EXPECT_EQ(ended(), 0) << output;
        EXPECT_THAT(output, testing::Not(HasSubstr("OutOfMemoryError")));
    }
}

TEST_F(Desktop, ALostDisplayEndsTheGameAsSIGTERMDoesWithOneLineInTheLogAndNoCrash) {
    // With a card over the window the host's dialogs have a display of their own, which goes away as well.
    for (const bool card : {true, false}) {
        SCOPED_TRACE(card ? "a card open" : "no card");
        const std::string place = card ? "card" : "game";
        XServer x(1280, 720, false);
        if (!x.started()) GTEST_SKIP() << x.reason();
        if (!card) {
            makeGamesOwn(folder / (place + "/data"));
            folder.write(place + "/data/consent-given", "");
        }
        play(place, "960x640");
        if (card) {
            ASSERT_TRUE(waitUntil(x, covers)) << "no card over the window";
        } else {
            ASSERT_TRUE(waitUntil(x, [](const auto& game, const auto&) { return game.viewable; })) << "no window";
            // The game has launched once its first frame has saved the language.
            for (auto waited = 0ms; waited < kPatience && !anyFileHolds(here, "languageCode"); waited += kPoll)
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
    const std::pair<const char*, const char*> scales[] = {{"", ""},
                                                          {"GDK_SCALE", "2"},
                                                          {"JAVA_TOOL_OPTIONS", "-Dsun.java2d.uiScale=2"},
                                                          {"JAVA_TOOL_OPTIONS", "-Dsun.java2d.uiScale=1.25"},
                                                          {"JAVA_TOOL_OPTIONS", "-Dsun.java2d.uiScale=1.5"}};
    std::optional<XServer::Box> unscaled;
    for (const auto& scale : scales) {
        const auto& [variable, value] = scale;
        SCOPED_TRACE(std::string(variable) + "=" + value);
        XServer x(3840, 2160, false);
        if (!x.started()) GTEST_SKIP() << x.reason();
        LaunchedGame::Environment environment;
        if (*variable) environment.emplace_back(variable, value);
        play(std::to_string(&scale - scales), "1920x1080", environment);
        ASSERT_TRUE(waitForOpenCard(x)) << "no card over the window: " << game->output();
        const XServer::Box face = settledFace(x, seenCard.id);
        ASSERT_GT(face.width, 0);
        if (!unscaled) unscaled = face;
        // Laid out in Java's units, which may be two pixels, a part may be a pixel larger or smaller.
        constexpr int kRounding = 8;
        EXPECT_NEAR(face.width, unscaled->width, kRounding);
        EXPECT_NEAR(face.height, unscaled->height, kRounding);
        EXPECT_NEAR(face.x, unscaled->x, kRounding);
        EXPECT_NEAR(face.y, unscaled->y, kRounding);
        game->signal(SIGTERM);
        EXPECT_EQ(ended(), 0) << output;
    }
}

}  // namespace
