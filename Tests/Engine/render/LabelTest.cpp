/*
 * Checks text in two ways. Line breaking is judged from TextLayout alone, as strings, with no
 * stage needed. Drawing is judged from screenshots of a GLStage, where boxOf finds the pixels of
 * one exact colour and so yields the place and size of the ink. Blended edge pixels match no exact
 * colour, so the limits leave some slack.
 */
#include "Engine/render/Label.h"

#include <gmock/gmock.h>

#include "Engine/platform/GLView.h"
#include "Tests/Support/GLStage.h"

using namespace engine;
using testing::ElementsAreArray;

namespace {

std::vector<std::u32string> linesOf(const TextLayout& layout) {
    std::vector<std::u32string> lines;
    for (const auto& line : layout.lines) {
        lines.emplace_back();
        for (const auto& letter : line.letters) lines.back() += letter.character;
    }
    return lines;
}

// The box around the pixels of one colour.
Rect boxOf(const Image* shot, Color4B color) {
    // Stays unset until the first match, so that the box starts at that pixel and not at the
    // origin. A colour that is not found gives an empty Rect.
    std::optional<Rect> box;
    for (int y = 0; y < shot->getHeight(); ++y)
        for (int x = 0; x < shot->getWidth(); ++x)
            if (GLStage::pixelOf(shot, x, y) == color) box = box.value_or(Rect(x, y, 1, 1)).merged(Rect(x, y, 1, 1));
    return box.value_or(Rect());
}

TEST(TextLayout, BreaksLinesWhereAReaderWould) {
    const struct {
        const char* text;
        float width;
        std::vector<std::u32string> lines;
    } cases[] = {
        {"bake a big cake", 80, {U"bake a", U"big cake"}},
        {"one\n\ntwo", 0, {U"one", U"", U"two"}},
        {"做一个蛋糕", 61, {U"做一个", U"蛋糕"}},
        {"做蛋糕，好吗", 61, {U"做蛋", U"糕，好", U"吗"}},
        {"蛋糕cake", 55, {U"蛋糕", U"cake"}},
        {"WW", 1, {U"W", U"W"}},
        {"a\xFF"
         "b\xE8\x9B",
         0,
         {U"a\uFFFDb\uFFFD"}},
    };
    // At size 20 three Chinese characters take 60 of the 61 allowed. A comma may not start a line,
    // so the character before it moves down with it. A width of 0 means no wrapping, a width too
    // small for one letter still gets one letter a line, and a broken UTF-8 sequence becomes one
    // U+FFFD.
    for (const auto& c : cases) EXPECT_THAT(linesOf(TextLayout::wrap(c.text, 20, c.width)), ElementsAreArray(c.lines));
}

TEST(Label, DrawsChineseWithItsOwnGlyphs) {
    GLStage stage;
    Label* label = stage.add(Label::create("一", 100));
    label->setPosition(160, 120);
    // A bar, which the box that stands for a missing glyph is not.
    const Rect bar = boxOf(stage.shot(), kSolidWhite);
    EXPECT_GT(bar.size.width, 80);
    EXPECT_LT(bar.size.height, 15);
    EXPECT_LT(bar.middle().distance({160, 120}), 8);

    // This character is a hollow square, so it is tall but black in the middle.
    label->setString("口");
    EXPECT_GT(boxOf(stage.shot(), kSolidWhite).size.height, 60);
    EXPECT_EQ(stage.pixel(160, 120), kSolidBlack);
}

TEST(Label, ShrinksIntoItsBoxWithItsWordsWhole) {
    GLStage stage;
    Label* label = stage.add(Label::create("", 60));
    label->setPosition(160, 120);
    label->setDimensions({150, 60});
    for (const char* text :
         {"Congratulations", "You have baked a lovely cake today", "恭喜你做出了一个漂亮的生日蛋糕"}) {
        label->setString(text);
        const Rect ink = boxOf(stage.shot(), kSolidWhite);
        // Merging changes nothing only if the ink lies wholly inside the box.
        EXPECT_EQ(ink.merged(label->getBoundingBox()), label->getBoundingBox()) << text;
        EXPECT_GT(ink.size.width, 100) << text;
        EXPECT_FALSE(label->getLayout().splitsAWord);
    }
}

TEST(Label, FollowsItsAlignmentColourAndOutline) {
    GLStage stage;
    Label* label = stage.add(Label::create("H", 40));
    label->setPosition(160, 120);
    label->setDimensions({280, 200});
    label->setAlignment(TextHAlignment::Left, TextVAlignment::Top);
    // The box spans 20 to 300 across and 20 to 220 up, so the letter belongs just inside (20,
    // 220).
    EXPECT_LT(boxOf(stage.shot(), kSolidWhite).middle().distance({34, 196}), 6);

    label->setAlignment(TextHAlignment::Right, TextVAlignment::Bottom);
    label->setTextColor(kGreen);
    label->enableOutline(kRed, 4);
    const Image* shot = stage.shot();
    EXPECT_LT(boxOf(shot, kGreen).middle().distance({286, 44}), 6);
    // An outline of 4 adds 4 above and 4 below the letter.
    EXPECT_NEAR(boxOf(shot, kRed).size.height - boxOf(shot, kGreen).size.height, 8, 1);
}

TEST(Label, StaysSharpInALargeWindow) {
    GLStage stage;
    GLView::getInstance()->setDesignResolutionSize({80, 60});
    stage.add(Label::create("一", 30))->setPosition(40, 30);
    const Image* shot = stage.shot();
    int greys = 0;
    // Four pixels to a point make the glyph 120 pixels large. A column through the bar may meet
    // one grey pixel at either edge; a small glyph stretched to this size would show more.
    for (int y = 0; y < 240; ++y) greys += shot->getPixel(160, y).r % 255 != 0;
    EXPECT_LE(greys, 2);
    EXPECT_GT(boxOf(shot, kSolidWhite).size.width, 100);
}

}  // namespace
