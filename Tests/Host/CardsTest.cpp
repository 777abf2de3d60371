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
        std::optional<LaunchedGame> game;
        const auto start = [&] { game.emplace(folder.path(), sizeOf(kWidth, kHeight)); };
        const std::string consentGiven = folder / "data/consent-given";
        // From the quit question, by the button after the one that it opens on.
        const auto leave = [&](const char* press) {
            x.press("Escape");
            ASSERT_TRUE(waitForCard(x, kQuit)) << game->output();
            x.press("Tab");
            x.press(press);
            EXPECT_EQ(game->endsWithin(60s), 0);
        };
        start();
        ASSERT_TRUE(waitForCard(x, kConsent)) << game->output();
        // From "Not now" back to the last page's link, which opens its page. The page's OK hands the keys back to the
        // consent, where Tab goes on from that link to "Not now".
        x.press("shift+Tab");
        x.press("Return");
        ASSERT_TRUE(waitForCard(x, "Children's agreement")) << game->output();
        x.press("space");
        ASSERT_TRUE(waitForCard(x, kConsent));
        ASSERT_EQ(shown(x).size(), 1u);
        x.press("Tab");
        x.press("Return");
        ASSERT_TRUE(waitForNoCard(x));

        // The quit question opens on the button that keeps the game.
        x.press("Escape");
        ASSERT_TRUE(waitForCard(x, kQuit)) << game->output();
        x.press("Return");
        ASSERT_TRUE(waitForNoCard(x));
        EXPECT_FALSE(game->endsWithin(3s)) << "Return on Cancel left the game";
        leave("space");
        EXPECT_FALSE(std::filesystem::exists(consentGiven));

        // The consent is asked for again, and given from its own button.
        start();
        ASSERT_TRUE(waitForCard(x, kConsent)) << game->output();
        x.press("Tab");
        x.press("Return");
        ASSERT_TRUE(waitForNoCard(x));
        leave("Return");
        EXPECT_TRUE(std::filesystem::exists(consentGiven));
    }
}

}  // namespace
