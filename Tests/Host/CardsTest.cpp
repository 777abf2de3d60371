#include <gmock/gmock.h>

#include <filesystem>

#include "Tests/Host/Desktop.h"

using testing::HasSubstr;
using testing::Not;

namespace {

using std::chrono::seconds;

const std::string kConsent = "Welcome to Cake Shop!";
// The quit question has no title, and its window takes the game's name.
const std::string kQuit = "Cake Shop";

// The real game on a real X server, its cards answered by keys as a player presses them.
struct Cards : testing::Test {
#ifdef __SANITIZE_ADDRESS__
    void SetUp() override { GTEST_SKIP() << "the java command cannot load a sanitized library"; }
#endif
};

TEST_F(Cards, OpenAndAnswerAtEverySizeAndLeaveTheGameHearingItsKeys) {
    const struct { int width, height; } screens[] = {{960, 640}, {3840, 2160}, {7680, 4320}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        Desktop desktop(screen.width, screen.height);
        if (!desktop.unavailable().empty()) GTEST_SKIP() << desktop.unavailable();
        desktop.startGame("--language en");
        ASSERT_TRUE(desktop.waitForCard(kConsent)) << desktop.log();
        desktop.key("Escape");
        ASSERT_TRUE(desktop.waitForNoCard()) << desktop.log();
        // The game is no longer covered: its back key asks whether to leave.
        desktop.key("Escape");
        ASSERT_TRUE(desktop.waitForCard(kQuit)) << desktop.log();
        desktop.key("Escape");
        EXPECT_TRUE(desktop.waitForNoCard());
        EXPECT_THAT(desktop.log(), Not(HasSubstr("Error")));
    }
}

TEST_F(Cards, ReturnAndSpacePressTheFocusedButtonAndAQuestionOpensOnItsCancel) {
    for (const Desktop::Manager manager : {Desktop::Manager::None, Desktop::Manager::Openbox}) {
        SCOPED_TRACE(manager == Desktop::Manager::None ? "without a window manager" : "under openbox");
        Desktop desktop(1280, 720, manager);
        if (!desktop.unavailable().empty()) GTEST_SKIP() << desktop.unavailable();
        const std::string consentGiven = desktop.data() + "/consent-given";
        // From the quit question, by the button after the one that it opens on.
        const auto leave = [&](const char* press) {
            desktop.key("Escape");
            ASSERT_TRUE(desktop.waitForCard(kQuit)) << desktop.log();
            desktop.key("Tab");
            desktop.key(press);
            EXPECT_EQ(desktop.waitForExit(seconds(60)), 0);
        };
        desktop.startGame("--language en");
        ASSERT_TRUE(desktop.waitForCard(kConsent)) << desktop.log();
        // From "Not now" back to the last page's link, which opens its page. The page's OK hands the keys back to the
        // consent, where Tab goes on from that link to "Not now".
        desktop.key("shift+Tab");
        desktop.key("Return");
        ASSERT_TRUE(desktop.waitForCard("Children's agreement")) << desktop.log();
        desktop.key("space");
        ASSERT_TRUE(desktop.waitForCard(kConsent));
        ASSERT_EQ(desktop.cards().size(), 1u);
        desktop.key("Tab");
        desktop.key("Return");
        ASSERT_TRUE(desktop.waitForNoCard());

        // The quit question opens on the button that keeps the game.
        desktop.key("Escape");
        ASSERT_TRUE(desktop.waitForCard(kQuit)) << desktop.log();
        desktop.key("Return");
        ASSERT_TRUE(desktop.waitForNoCard());
        EXPECT_EQ(desktop.waitForExit(seconds(3)), -1) << "Return on Cancel left the game";
        leave("space");
        EXPECT_FALSE(std::filesystem::exists(consentGiven));

        // The consent is asked for again, and given from its own button.
        desktop.startGame("--language en");
        ASSERT_TRUE(desktop.waitForCard(kConsent)) << desktop.log();
        desktop.key("Tab");
        desktop.key("Return");
        ASSERT_TRUE(desktop.waitForNoCard());
        leave("Return");
        EXPECT_TRUE(std::filesystem::exists(consentGiven));
    }
}

}  // namespace
