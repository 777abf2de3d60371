#include <gmock/gmock.h>

#include <cstdio>
#include <map>
#include <sstream>

#include "Tests/Support/TempFolder.h"

namespace {

constexpr float kDesignWidth = 960, kDesignHeight = 640;
constexpr float kLeastButton = 64, kLeastText = 20;
constexpr float kRounding = 0.01f;

struct Window {
    int width, height;
    std::string name() const { return std::to_string(width) + "x" + std::to_string(height); }
    float scale() const { return std::min(width / kDesignWidth, height / kDesignHeight); }
};

// One dialog as laid out over a window, in pixels.
struct Dialog {
    std::string covers, confirm;
    int coverWidth, coverHeight;
    int x, y, width, height;
    float lowestButton, smallestText;
};

// Every dialog of the host, and whether the game shows dimmed behind it or is hidden. The notices that the game is
// already open or that its folder cannot be used come before any window of this one, so they stand alone, each in a
// frame of its own, drawn to the scale of the window that was asked for.
const std::map<std::string, std::string> kDialogs = {
    {"consent", "dims"},
    {"privacy", "dims"},
    {"agreement", "dims"},
    {"children's privacy", "dims"},
    {"children's agreement", "dims"},
    {"quit", "dims"},
    {"no connection", "dims"},
    {"no video", "dims"},
    {"picture saved", "dims"},
    {"game notice", "dims"},
    {"no store", "dims"},
    {"no mail", "dims"},
    {"share", "dims"},
    {"short break", "hides"},
    {"already open", "hides"},
    {"folder unusable", "hides"},
};

// What the consent's button says, in each language.
const std::map<std::string, std::string> kAgree = {{"en", "I agree"}, {"zh", "我同意"}};

// The longest notice that the game itself sends, in each language.
const std::map<std::string, std::string> kGameNotice = {
    {"en", "Your saved game was damaged, so a new one begins. The damaged file is still in the data folder."},
    {"zh", "存档损坏了，只能重新开始。损坏的文件还留在数据文件夹里。"},
};

// The host's dialogs, laid out without a display by a JVM of their own: Java's font code trips the checks of the JVM
// that runs inside the tests.
struct Dialogs : testing::Test {
#ifdef __SANITIZE_ADDRESS__
    void SetUp() override { GTEST_SKIP() << "the java command cannot load a sanitized library"; }
#endif

    // By window, then by dialog.
    std::map<std::string, std::map<std::string, Dialog>> layOut(const std::string& language,
                                                                const std::vector<Window>& windows) {
        std::string command = "unset DISPLAY; " JAVA_COMMAND
                              " -Djava.awt.headless=true -Djava.library.path=" GAME_LIBRARY_DIR " -cp " PROBES_JAR
                              ":" GAME_LIBRARY_DIR "/host.jar com.zarnic.host.swing.DialogSizes " ASSET_DIR " " +
                              data.path() + " " + language + " '" + kGameNotice.at(language) + "'";
        for (const Window& window : windows) command += " " + window.name();
        std::string output;
        FILE* java = popen(command.c_str(), "r");
        for (char buffer[4096]; std::fgets(buffer, sizeof buffer, java);) output += buffer;
        EXPECT_EQ(pclose(java), 0) << output;

        std::map<std::string, std::map<std::string, Dialog>> dialogs;
        std::istringstream lines(output);
        for (std::string window, name, covers, confirm, numbers;
             std::getline(lines, window, '|') && std::getline(lines, name, '|') && std::getline(lines, covers, '|') &&
             std::getline(lines, confirm, '|') && std::getline(lines, numbers);) {
            Dialog& dialog = dialogs[window][name];
            dialog.covers = covers;
            dialog.confirm = confirm;
            std::istringstream(numbers) >> dialog.coverWidth >> dialog.coverHeight >> dialog.x >> dialog.y >>
                dialog.width >> dialog.height >> dialog.lowestButton >> dialog.smallestText;
        }
        return dialogs;
    }

    const TempFolder data;
};

TEST_F(Dialogs, EachTakesTheSameShareOfAnyWindowAndFitsTheSmallestInBothLanguages) {
    const Window smallest{960, 640}, notched{2436, 1125};
    for (const char* language : {"en", "zh"}) {
        auto dialogs = layOut(language, {smallest, notched});
        EXPECT_EQ(dialogs[smallest.name()]["consent"].confirm, kAgree.at(language));
        for (const auto& [name, covers] : kDialogs) {
            SCOPED_TRACE(std::string(language) + " " + name);
            ASSERT_TRUE(dialogs[smallest.name()].contains(name) && dialogs[notched.name()].contains(name));
            for (const Window& window : {smallest, notched}) {
                const Dialog& dialog = dialogs[window.name()][name];
                EXPECT_EQ(dialog.covers, covers);
                if (name != "already open" && name != "folder unusable") {
                    EXPECT_EQ(dialog.coverWidth, window.width);
                    EXPECT_EQ(dialog.coverHeight, window.height);
                }
                EXPECT_GE(dialog.x, 0);
                EXPECT_GE(dialog.y, 0);
                EXPECT_LE(dialog.x + dialog.width, dialog.coverWidth);
                EXPECT_LE(dialog.y + dialog.height, dialog.coverHeight);
                // Pixels are whole, so a size may lose half of one.
                EXPECT_GE(dialog.lowestButton / window.scale(), kLeastButton - 0.5f);
                EXPECT_GE(dialog.smallestText / window.scale(), kLeastText);
            }
            // In points, in which the game's own pictures are drawn, a card is one size at every scale, but for the
            // rounding of each of its parts to whole pixels.
            const Dialog& small = dialogs[smallest.name()][name];
            const Dialog& large = dialogs[notched.name()][name];
            EXPECT_NEAR(large.width / notched.scale() / (small.width / smallest.scale()), 1, kRounding);
            EXPECT_NEAR(large.height / notched.scale() / (small.height / smallest.scale()), 1, kRounding);
        }
    }
}

TEST_F(Dialogs, AWindowPartlyOffTheScreenKeepsTheCardOnThePartThatCanBeSeen) {
    const std::vector<Window> windows{{960, 640}, {1280, 720}, {2436, 1125}};
    auto dialogs = layOut("en", windows);
    for (const Window& window : windows) {
        SCOPED_TRACE(window.name());
        const int offX = window.width / 4, offY = window.height / 20;
        // Where the card's middle must be: that of the part on the screen.
        const std::map<std::string, std::pair<float, float>> kMiddles = {
            {"consent, off at the top left", {offX + (window.width - offX) / 2.f, offY + (window.height - offY) / 2.f}},
            {"consent, off at the bottom right", {(window.width - offX) / 2.f, (window.height - offY) / 2.f}},
        };
        for (const auto& [name, middle] : kMiddles) {
            SCOPED_TRACE(name);
            ASSERT_TRUE(dialogs[window.name()].contains(name));
            const Dialog& dialog = dialogs[window.name()][name];
            EXPECT_NEAR(dialog.x + dialog.width / 2.f, middle.first, 1);
            EXPECT_NEAR(dialog.y + dialog.height / 2.f, middle.second, 1);
        }
    }
}

}  // namespace
