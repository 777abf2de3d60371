#include <gmock/gmock.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Tests/Support/Program.h"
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
    // The game's sign on each button; what a tap closes it: "dim" beside the card, "card" on it, or "none".
    std::string signs, closedBy;
    // Of every paragraph of more than one line, the shortest last line as a share of that paragraph's longest line.
    float shortestLastLine;
    std::vector<std::string> lines;
};

// Every dialog of the host: whether the game shows dimmed behind it or is hidden, the signs on its buttons, and what a
// tap closes it. The notices that the game is already open or that its folder cannot be used come before any window
// of this one, so each stands alone as a card, drawn to the scale of the window that was asked for. As the game's own
// popups, a notice with only OK closes on a tap beside it, and a question waits for its answer.
struct Expected {
    std::string covers, signs, closedBy;
};
const std::map<std::string, Expected> kDialogs = {
    {"consent", {"dims", "BOOK,BOOK,BOOK,BOOK,CROSS,TICK", "none"}},
    {"privacy", {"dims", "TICK", "dim"}},
    {"agreement", {"dims", "TICK", "dim"}},
    {"children's privacy", {"dims", "TICK", "dim"}},
    {"children's agreement", {"dims", "TICK", "dim"}},
    {"quit", {"dims", "CROSS,TICK", "none"}},
    {"no connection", {"dims", "TICK", "dim"}},
    {"no video", {"dims", "TICK", "dim"}},
    {"picture saved", {"dims", "TICK", "dim"}},
    {"game notice", {"dims", "TICK", "dim"}},
    {"no store", {"dims", "TICK", "dim"}},
    {"no mail", {"dims", "TICK", "dim"}},
    {"share", {"dims", "TICK", "dim"}},
    {"short break", {"hides", "CROSS", "none"}},
    {"already open", {"alone", "TICK", "none"}},
    {"folder unusable", {"alone", "TICK", "none"}},
};

bool standsAlone(const std::string& name) { return kDialogs.at(name).covers == "alone"; }

// A word alone on a last line is far shorter than this.
constexpr float kShortestLastLine = 1 / 3.f;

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
        std::vector<std::string> arguments = {data.path(), language, kGameNotice.at(language)};
        for (const Window& window : windows) arguments.push_back(window.name());
        const std::string output = java("DialogSizes", arguments);

        std::map<std::string, std::map<std::string, Dialog>> dialogs;
        std::istringstream lines(output);
        for (std::string window, name, covers, confirm, numbers, signs, closedBy, lastLine, texts;
             std::getline(lines, window, '|') && std::getline(lines, name, '|') && std::getline(lines, covers, '|') &&
             std::getline(lines, confirm, '|') && std::getline(lines, numbers, '|') &&
             std::getline(lines, signs, '|') && std::getline(lines, closedBy, '|') &&
             std::getline(lines, lastLine, '|') && std::getline(lines, texts);) {
            Dialog& dialog = dialogs[window][name];
            dialog.covers = covers;
            dialog.confirm = confirm;
            std::istringstream(numbers) >> dialog.coverWidth >> dialog.coverHeight >> dialog.x >> dialog.y >>
                dialog.width >> dialog.height >> dialog.lowestButton >> dialog.smallestText;
            dialog.signs = signs;
            dialog.closedBy = closedBy;
            dialog.shortestLastLine = std::stof(lastLine);
            std::istringstream split(texts);
            for (std::string text; std::getline(split, text, '\t');) dialog.lines.push_back(text);
        }
        return dialogs;
    }

    // What a probe of the package prints, given the asset folder and the arguments.
    static std::string java(const std::string& probe, const std::vector<std::string>& arguments) {
        std::vector<std::string> command = {JAVA_COMMAND,
                                            "-Djava.awt.headless=true",
                                            "-Djava.library.path=" GAME_LIBRARY_DIR,
                                            "-cp",
                                            PROBES_JAR ":" GAME_LIBRARY_DIR "/host.jar",
                                            "com.zarnic.host.swing." + probe,
                                            ASSET_DIR};
        command.insert(command.end(), arguments.begin(), arguments.end());
        const auto [status, output] = runProgram(command, {.environment = {{"DISPLAY", std::nullopt}}});
        EXPECT_EQ(status, 0) << output;
        return output;
    }

    // Lays every dialog out over the window in both languages, and checks each.
    template <typename Check>
    void eachDialog(const Window& window, Check check) {
        for (const char* language : {"en", "zh"}) {
            auto dialogs = layOut(language, {window});
            for (const auto& [name, expected] : kDialogs) {
                SCOPED_TRACE(std::string(language) + " " + name);
                check(name, expected, dialogs[window.name()][name]);
            }
        }
    }

    const TempFolder data;
};

TEST_F(Dialogs, EachTakesTheSameShareOfAnyWindowAndFitsTheSmallestInBothLanguages) {
    const Window smallest{960, 640}, notched{2436, 1125};
    for (const char* language : {"en", "zh"}) {
        auto dialogs = layOut(language, {smallest, notched});
        EXPECT_EQ(dialogs[smallest.name()]["consent"].confirm, kAgree.at(language));
        for (const auto& [name, expected] : kDialogs) {
            SCOPED_TRACE(std::string(language) + " " + name);
            ASSERT_TRUE(dialogs[smallest.name()].contains(name) && dialogs[notched.name()].contains(name));
            for (const Window& window : {smallest, notched}) {
                const Dialog& dialog = dialogs[window.name()][name];
                EXPECT_EQ(dialog.covers, expected.covers);
                if (standsAlone(name)) {
                    EXPECT_EQ(dialog.coverWidth, dialog.width);
                    EXPECT_EQ(dialog.coverHeight, dialog.height);
                } else {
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

TEST_F(Dialogs, EachButtonCarriesTheGamesSignAndOnlyANoticeClosesOnATapBesideIt) {
    eachDialog({1280, 720}, [](const std::string&, const Expected& expected, const Dialog& dialog) {
        EXPECT_EQ(dialog.signs, expected.signs);
        EXPECT_EQ(dialog.closedBy, expected.closedBy);
    });
}

TEST_F(Dialogs, NoWordStandsAloneOnALastLineAndTheSharedFileHasALineOfItsOwn) {
    const std::string folder = data / "Pictures/share";
    eachDialog({960, 640}, [&](const std::string& name, const Expected&, const Dialog& dialog) {
        EXPECT_GE(dialog.shortestLastLine, kShortestLastLine);
        if (name != "share") return;
        // In the data folder that the player named, the folder is named by its path, which may run over lines of its
        // own, and the file's name is whole.
        ASSERT_GE(dialog.lines.size(), 3u);
        EXPECT_EQ(dialog.lines.back(), "1767000000000.png");
        std::string path;
        for (std::size_t i = dialog.lines.size() - 1; i-- > 0 && path.size() < folder.size();)
            path = dialog.lines[i] + path;
        EXPECT_EQ(path, folder);
    });
}

TEST_F(Dialogs, ThePartsOfEveryPillMeetWithoutAGapAtAnyScale) {
    // Those of 960x640, 1280x720, 1920x1080, 2436x1125, 2560x1440, 3840x2160 and 7680x4320, and some between.
    const std::vector<std::string> scales = {"1", "1.125", "1.25",   "1.3333334", "1.5",   "1.6875", "1.7578125",
                                             "2", "2.25",  "2.5375", "3",         "3.375", "4.5",    "6.75"};
    std::istringstream lines(java("PillSeams", scales));
    int pills = 0;
    for (std::string line; std::getline(lines, line); ++pills) {
        EXPECT_THAT(line, testing::EndsWith("|0|0"))
            << "scale|colour|pixels where the card shows through|pixels of the shadow that stand out at a join";
    }
    EXPECT_EQ(pills, 3 * std::ssize(scales));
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
