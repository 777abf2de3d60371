/*
 * Reads text into tables, lists, localized strings and numerals. The splitter and string helpers
 * are tested on bare strings, while CSVParse and Localization read files that each test first
 * writes into a Sandbox. Localization ties them together: its language picks the string table, the
 * asset folders and the way numbers are written.
 */
#include <gmock/gmock.h>

#include "Classes/KivraFramework/CSVParse.h"
#include "Classes/KivraFramework/LocalizedText.h"
#include "Classes/KivraFramework/Util/SecretUtility.h"
#include "Classes/KivraFramework/Util/StringHelper.h"
#include "Engine/platform/Application.h"
#include "Engine/storage/FileUtils.h"
#include "Engine/storage/Settings.h"
#include "Tests/Support/Sandbox.h"

using namespace engine;
using namespace kivraFramework;
using testing::ElementsAre;
using Texts = std::vector<std::string>;

TEST(FieldSplitter, KeepsEmptyFieldsAndKnowsNoEscape) {
    // An empty line has no fields, while a lone comma has two. After a closing quote one character
    // is skipped, whatever it is: in "abc"x,y the x goes, and the comma behind it then ends an
    // empty field. A quote that is never closed yields an empty field first.
    const std::pair<std::string, Texts> cases[] = {
        {"", {}},
        {"a,,b", {"a", "", "b"}},
        {",", {"", ""}},
        {" a ; b ", {" a ", " b "}},
        {R"("x,y",z)", {"x,y", "z"}},
        {R"("abc")", {"abc"}},
        {R"("ab""c",d)", {"ab", "c\"", "d"}},
        {R"("abc"x,y)", {"abc", "", "y"}},
        {R"("abc,d)", {"", "abc", "d"}},
    };
    for (const auto& [line, expected] : cases) {
        Texts fields;
        FieldSplitter::split(&fields, line, ",;");
        EXPECT_EQ(fields, expected) << line;
    }
}

TEST(CSVParse, EndsLinesOnlyAtCarriageReturnsAndFindsCellsByName) {
    const Sandbox box;
    // The blank line doesn't count, so the three rows are the header, the cake and a short last
    // row. The quotes keep the comma inside the point from splitting it.
    box.write("table.csv", "id,name,at\r\n\r\n 7up,cake,\"{1.5, -2}\"\r\n2");
    box.write("feeds.csv", "id,name\n1,cake\n");

    const CSVParse* table = CSVParse::create("table.csv");
    EXPECT_EQ(table->getRows(), 3);
    EXPECT_EQ(table->getDatas(1, "name"), "cake");
    // The cell is " 7up": the leading space is skipped and reading stops at the first letter.
    EXPECT_EQ(table->getInt(1, "id"), 7);
    EXPECT_EQ(table->getPoint(1, "at"), Vec2(1.5f, -2));
    EXPECT_EQ(table->getPoint(1, "name"), Vec2());
    // Column names are case-sensitive. A wrong name, a cell missing from a short row and a row
    // past the end each give an empty text.
    EXPECT_EQ(table->getDatas(1, "Name") + table->getDatas(2, "name") + table->getData(3, 0), "");

    // With no carriage return the whole file is one row, so the second cell runs across the line
    // feed up to the next comma.
    EXPECT_EQ(CSVParse::create("feeds.csv")->getData(0, 1), "name\n1");
    EXPECT_EQ(CSVParse::create("missing.csv"), nullptr);
}

TEST(CSVParse, ReadsAScrambledTable) {
    const Sandbox box;
    box.write("plain.csv", "id,name\r\n1,cake\r\n");
    box.write("secret.csv", *SecretUtility::encryptFile("plain.csv"));

    EXPECT_EQ(CSVParse::create("secret.csv", false)->getDatas(1, "name"), "");
    EXPECT_EQ(CSVParse::create("secret.csv", true)->getDatas(1, "name"), "cake");
    // The key setting counts at the time of reading, so the same file no longer yields its cell
    // once the setting differs from the one used for writing.
    engine::Settings::getInstance()->setString(SecretUtility::kKeySetting, "other");
    EXPECT_EQ(CSVParse::create("secret.csv", true)->getDatas(1, "name"), "");
}

TEST(StringHelper, SplitsAtADelimiterAndBetweenMarkers) {
    std::string text = "\t a:: b:: ";
    EXPECT_THAT(StringHelper::split(text, "::"), ElementsAre("a", " b", ""));
    // The argument itself is changed: trimmed at both ends, then given one more delimiter, so that
    // the last piece ends like the others. Spaces inside stay, as in " b".
    EXPECT_EQ(text, "a:: b::::");
    EXPECT_THAT(StringHelper::split(text = "  ", ","), ElementsAre(""));
    EXPECT_THAT(StringHelper::split(text = "a,b", ""), ElementsAre("a,b"));
    // Text that is no number becomes 0, and a number too large for an int stops at INT_MAX.
    EXPECT_THAT(StringHelper::splitstoi(text = "1, -2,x,99999999999", ","), ElementsAre(1, -2, 0, INT_MAX));

    Texts pieces;
    for (const char* broken : {"", "{}", "{a{b}}", "}{a}", "{a", "abc"})
        EXPECT_FALSE(StringHelper::splitWithForm(broken, &pieces)) << broken;
    EXPECT_TRUE(StringHelper::splitWithForm("x{1,}{3}", &pieces));
    // Only the first pair of braces is read, and the failed calls above have left no pieces
    // behind.
    EXPECT_THAT(pieces, ElementsAre("1", ""));
}

TEST(Localization, StartsInTheDevicesLanguageAndSwitchesWithoutLosingAssets) {
    const Sandbox box;
    // The id 1 appears twice; the first row wins, so "Cake" is expected and not "Pie".
    box.write("res-normal-en/config/strings.csv", "id,info\r1,Cake\r1,Pie");
    box.write("res-normal-zh/config/strings.csv", "id,info\r1,蛋糕");
    box.write("res-normal-en/csb/title.csb", "en");
    box.write("res-normal-zh/csb/title.csb", "zh");
    box.write("res-normal/coin.png", "shared");
    // There is no folder for "fr", so English is expected, even though the settings name "zh".
    // Both are set before getInstance() is called.
    Application::configure({.language = "fr", .assetDir = box.path()});
    Settings::getInstance()->setString(KEY_LANHUAGE, "zh");
    FileUtils* files = FileUtils::getInstance();

    auto* localization = Localization::getInstance();
    localization->addSearchPath("/csb");
    // Adding the same path again must not lengthen the list of six.
    localization->addSearchPath("/csb");
    // Made once and read under both languages: the text is looked up at get(), not stored here.
    const LocalizedText name(1);
    EXPECT_EQ(files->getSearchPaths().size(), 6u);
    EXPECT_EQ(localization->getLanguageCode(), "en");
    EXPECT_EQ(name.get(), "Cake");
    EXPECT_EQ(localized(2), "none");
    EXPECT_EQ(files->readFile("title.csb"), "en");
    EXPECT_EQ(localization->numberInText(3), "3");

    localization->setLanguage("zh");
    EXPECT_EQ(name.get(), "蛋糕");
    EXPECT_EQ(files->readFile("title.csb"), "zh");
    EXPECT_EQ(files->readFile("coin.png"), "shared");
    EXPECT_EQ(localization->numberInText(3), "三");

    // This replaces the paths instead of adding to them: the shared folder's top level is no
    // longer searched, so the coin can't be found, while the title still can.
    localization->setSearchPaths({"/csb"});
    EXPECT_EQ(files->readFile("title.csb"), "zh");
    EXPECT_FALSE(files->isFileExist("coin.png"));
}

TEST(Localization, WritesAndReadsChineseNumerals) {
    // Ten is written with its leading one, and a run of zeros between digits gives a single zero
    // sign, as in 10001. Zeros at the end give none.
    const std::pair<unsigned, const char*> cases[] = {{0, "零"},
                                                      {10, "一十"},
                                                      {105, "一百零五"},
                                                      {1010, "一千零一十"},
                                                      {10001, "一万零一"},
                                                      {20050, "二万零五十"},
                                                      {100000, "一十万"},
                                                      {100010000, "一亿零一万"},
                                                      {UINT_MAX, "四十二亿九千四百九十六万七千二百九十五"}};
    for (const auto& [value, numeral] : cases) {
        // The old text must be replaced, not added to.
        std::string text = "old";
        Localization::numARtoZH(value, text);
        EXPECT_EQ(text, numeral);
        // UINT_MAX is above INT_MAX, so the value is compared as unsigned.
        EXPECT_EQ(static_cast<unsigned>(Localization::numZHtoAR(numeral)), value);
    }
    EXPECT_EQ(Localization::numZHtoAR(" 一百零五"), 105);
}
