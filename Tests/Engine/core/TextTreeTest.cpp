/*
 * Parses small texts and checks the words, pairs, nesting and line numbers of the tree, and that
 * malformed input gives nothing but a logged place.
 */
#include "Engine/core/TextTree.h"

#include <gtest/gtest.h>

#include "Tests/Support/LogCapture.h"

using namespace engine;

TEST(TextTree, ReadsWordsPairsAndNesting) {
    const auto tree = TextTree::parse(
        "# heading\n"
        "card bg color=#ff0000 # a remark\n"
        "\n"
        "  text hello text=\"a \\\"b\\\" # c\\n\" \\\n"
        "       size=1,2\n"
        "    idle\n"
        "springs",
        "file");
    ASSERT_TRUE(tree);
    ASSERT_EQ(tree->children.size(), 2u);
    const TextTree& card = tree->children[0];
    // The # of the colour stands inside a pair and belongs to it; the one after a space starts the
    // remark.
    EXPECT_EQ(card.words, (std::vector<std::string>{"card", "bg"}));
    EXPECT_EQ(parseColor(*card.find("color")), (Color4B{255, 0, 0, 255}));
    const TextTree& text = card.children.at(0);
    EXPECT_EQ(*text.find("text"), "a \"b\" # c\n");
    EXPECT_EQ(parseNumbers(*text.find("size")), (std::vector<float>{1, 2}));
    // Comments, blank lines and the continued line all count, so the place matches what an editor
    // shows.
    EXPECT_EQ(text.children.at(0).line, 6);
}

TEST(TextTree, MalformedTextLogsOneLineWithThePlace) {
    // Each text goes wrong on its second line: an open quote, a step out past the first line's
    // indent, a tab, control bytes.
    for (const char* text : {"a\nb text=\"open\n", "  a\nb\n", "a\n\tb\n", "a\n\x01\x02"}) {
        LogCapture log;
        EXPECT_FALSE(TextTree::parse(text, "bad.txt")) << text;
        EXPECT_EQ(log.count("bad.txt:2:"), 1) << text;
    }
    for (const char* number : {"", "1x", "nan", "1e99", "1,"}) EXPECT_FALSE(parseNumbers(number)) << number;
}
