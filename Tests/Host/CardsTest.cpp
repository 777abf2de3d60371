#include <gmock/gmock.h>

#include <filesystem>
#include <thread>

#include "Tests/Host/LaunchedGame.h"
#include "Tests/Support/TempFolder.h"

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

namespace {

const std::string kConsent = "Welcome to Cake Shop!";
// The quit question has no title, and its window takes the game's name.
const std::string kQuit = "Cake Shop";
const std::string kQuitQuestion = "Do you want to leave the game?";
constexpr auto kPoll = 100ms;
// Far longer than a card takes to open or close on a busy machine.
constexpr auto kOpening = 60s, kClosing = 30s;

std::string sizeOf(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

// The real game on a real X server, its cards answered by keys as a player presses them.
struct Cards : testing::Test {
    void SetUp() override {
#ifdef __SANITIZE_ADDRESS__
        GTEST_SKIP() << "the java command cannot load a sanitized library";
#endif
        if (!onPath("xdotool")) GTEST_SKIP() << "xdotool is not installed";
    }

    // The titles of the cards that are shown, in no order.
    static std::vector<std::string> shown(XServer& x) {
        std::vector<std::string> titles;
        for (const XServer::Window& card : LaunchedGame::cards(x)) {
            if (card.viewable) titles.push_back(card.title);
        }
        return titles;
    }

    // Whether a card of that title is shown and has the keys within the time.
    static bool waitForCard(XServer& x, const std::string& title) {
        for (auto waited = 0ms; waited < kOpening; waited += kPoll) {
            for (const XServer::Window& card : LaunchedGame::cards(x)) {
                if (card.viewable && card.title == title && x.hasKeys(card.id)) return true;
            }
            std::this_thread::sleep_for(kPoll);
        }
        return false;
    }

    static bool waitForNoCard(XServer& x) {
        for (auto waited = 0ms; waited < kClosing; waited += kPoll) {
            if (shown(x).empty()) return true;
            std::this_thread::sleep_for(kPoll);
        }
        return false;
    }
};

// The game, which tells in its log which of a card's buttons has the keys.
struct KeyedGame {
    KeyedGame(const std::string& folder, const std::string& size) : game(folder, size, {{"CAKE_SHOP_DEBUG", "1"}}) {}

    // Presses the keys once the card of that title is shown with the keys on that button, given to it since the last
    // press unless it had them already; false, and nothing pressed, if it never is.
    testing::AssertionResult pressOn(XServer& x, const std::string& card, const std::string& button,
                                     const std::string& keys, bool moved = true) {
        const std::string line = "The keys are on \"" + button + "\" of \"" + card + "\"";
        for (auto waited = 0ms; waited < kOpening; waited += kPoll) {
            const std::string output = game.output();
            const std::size_t last = output.rfind("The keys are on ");
            if (last != std::string::npos && (last >= since || !moved) &&
                output.compare(last, line.size(), line) == 0) {
                since = output.size();
                x.press(keys);
                return testing::AssertionSuccess();
            }
            std::this_thread::sleep_for(kPoll);
        }
        return testing::AssertionFailure() << "the keys never were on " << button << " of " << card << ":\n"
                                           << game.output();
    }

    LaunchedGame game;
    std::size_t since = 0;
};

TEST_F(Cards, OpenAndAnswerAtEverySizeAndLeaveTheGameHearingItsKeys) {
    const struct { int width, height; } screens[] = {{960, 640}, {3840, 2160}, {7680, 4320}};
    for (const auto& screen : screens) {
        const std::string size = sizeOf(screen.width, screen.height);
        SCOPED_TRACE(size);
        XServer x(screen.width, screen.height, false);
        if (!x.started()) GTEST_SKIP() << x.reason();
        const TempFolder folder;
        LaunchedGame game(folder.path(), size);
        ASSERT_TRUE(waitForCard(x, kConsent)) << game.output();
        x.press("Escape");
        ASSERT_TRUE(waitForNoCard(x)) << game.output();
        // The game is no longer covered: its back key asks whether to leave.
        x.press("Escape");
        ASSERT_TRUE(waitForCard(x, kQuit)) << game.output();
        x.press("Escape");
        EXPECT_TRUE(waitForNoCard(x));
        EXPECT_THAT(game.output(), Not(HasSubstr("Error")));
    }
}

TEST_F(Cards, ReturnAndSpacePressTheFocusedButtonAndAQuestionOpensOnItsCancel) {
    for (const bool windowManager : {false, true}) {
        SCOPED_TRACE(windowManager ? "under openbox" : "without a window manager");
        constexpr int kWidth = 1280, kHeight = 720;
        XServer x(kWidth, kHeight, windowManager);
        if (!x.started()) GTEST_SKIP() << x.reason();
        const TempFolder folder;
        std::optional<KeyedGame> played;
        const auto start = [&] { played.emplace(folder.path(), sizeOf(kWidth, kHeight)); };
        const std::string consentGiven = folder / "data/consent-given";
        start();
        // From "Not now" back to the last page's link, which opens its page. The page's OK hands the keys back to the
        // consent, where Tab goes on from that link to "Not now".
        ASSERT_TRUE(played->pressOn(x, kConsent, "Not now", "shift+Tab"));
        ASSERT_TRUE(played->pressOn(x, kConsent, "Children's agreement", "Return"));
        ASSERT_TRUE(played->pressOn(x, "Children's agreement", "OK", "space"));
        ASSERT_TRUE(played->pressOn(x, kConsent, "Children's agreement", "Tab"));
        ASSERT_TRUE(played->pressOn(x, kConsent, "Not now", "Return"));
        ASSERT_TRUE(waitForNoCard(x));
        EXPECT_EQ(shown(x).size(), 0u);

        // The quit question opens on the button that keeps the game.
        x.press("Escape");
        ASSERT_TRUE(played->pressOn(x, kQuitQuestion, "Cancel", "Return"));
        ASSERT_TRUE(waitForNoCard(x));
        EXPECT_FALSE(played->game.endsWithin(3s)) << "Return on Cancel left the game";
        // Space, on the button after the one that it opens on, leaves.
        x.press("Escape");
        ASSERT_TRUE(played->pressOn(x, kQuitQuestion, "Cancel", "Tab"));
        ASSERT_TRUE(played->pressOn(x, kQuitQuestion, "Leave", "space"));
        ASSERT_EQ(played->game.endsWithin(60s), 0);
        EXPECT_FALSE(std::filesystem::exists(consentGiven));

        // The consent is asked for again, and given from its own button, after which Return leaves.
        start();
        ASSERT_TRUE(played->pressOn(x, kConsent, "Not now", "Tab"));
        ASSERT_TRUE(played->pressOn(x, kConsent, "I agree", "Return"));
        ASSERT_TRUE(waitForNoCard(x));
        x.press("Escape");
        ASSERT_TRUE(played->pressOn(x, kQuitQuestion, "Cancel", "Tab"));
        ASSERT_TRUE(played->pressOn(x, kQuitQuestion, "Leave", "Return"));
        ASSERT_EQ(played->game.endsWithin(60s), 0);
        EXPECT_TRUE(std::filesystem::exists(consentGiven));
    }
}

TEST_F(Cards, ArrowKeysMoveBetweenTheButtonsAsTheyLieOnTheCard) {
    XServer x(1280, 720, true);
    if (!x.started()) GTEST_SKIP() << x.reason();
    const TempFolder folder;
    KeyedGame played(folder.path(), "1280x720");
    // The consent: two columns of links over "Not now" and "I agree". Each key is pressed on the button that the one
    // before led to; an arrow that leads off the card leaves the keys where they were.
    const struct {
        const char *on, *key;
        bool moved;
    } steps[] = {{"Not now", "Right", true},
                 {"I agree", "Right", true},
                 {"I agree", "Left", false},
                 {"Not now", "Up", true},
                 {"Children's privacy", "Right", true},
                 {"Children's agreement", "Up", true},
                 {"User agreement", "Up", true},
                 {"User agreement", "Left", false},
                 {"Privacy policy", "Down", true},
                 {"Children's privacy", "Down", true},
                 {"Not now", "Down", true},
                 {"Not now", "Right", false},
                 {"I agree", "Return", true}};
    for (const auto& step : steps)
        ASSERT_TRUE(played.pressOn(x, kConsent, step.on, step.key, step.moved)) << "then " << step.key;
    ASSERT_TRUE(waitForNoCard(x));
    // The answer reaches the game after the card has gone.
    bool given = false;
    for (auto waited = 0ms; waited < kClosing && !(given = std::filesystem::exists(folder / "data/consent-given"));
         waited += kPoll)
        std::this_thread::sleep_for(kPoll);
    EXPECT_TRUE(given);
}

}  // namespace
