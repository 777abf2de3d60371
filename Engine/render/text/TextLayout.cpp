/*
 * Breaks UTF-8 text into lines of positioned letters. wrap() decodes the text, cuts it into
 * paragraphs at line feeds and has takeLine() eat each paragraph from the front, one line a call.
 * takeLine() also widens the layout and reports in splitsAWord that a word had to be cut. fit()
 * wraps again at ever smaller sizes and judges each try by that flag and the height.
 */
#include "Engine/render/text/TextLayout.h"

#include <algorithm>
#include <string>

#include <utf8.h>

#include "Engine/render/text/Font.h"

namespace engine {
namespace {

constexpr float kSmallestFontSize = 8;
constexpr float kShrinkStep = 0.96f;
constexpr float kRoundingSlack = 0.01f;

constexpr std::u32string_view kNeverStartsALine = U"，。、！？：；）》」』】”’…～,.!?:;)%";
constexpr std::u32string_view kNeverEndsALine = U"（《「『【“‘(";

bool isChinese(char32_t character) { return character >= 0x2E80; }

// Spaces are tested first, so they allow a break even beside punctuation that is otherwise barred
// from a line's start or end. "中，" stays together, while "a-b" may break after the hyphen.
bool canBreakBetween(char32_t before, char32_t after) {
    if (before == U' ' || after == U' ') return true;
    if (kNeverStartsALine.find(after) != std::u32string_view::npos) return false;
    if (kNeverEndsALine.find(before) != std::u32string_view::npos) return false;
    return before == U'-' || isChinese(before) || isChinese(after);
}

// Takes as much of the paragraph's start as fits one line, at least one character.
void takeLine(std::u32string_view& paragraph, float maxWidth, TextLayout& layout) {
    Font& font = Font::get();
    TextLayout::Line line;
    size_t lastBreak = 0;
    float pen = 0;
    for (size_t i = 0; i < paragraph.size(); ++i) {
        const char32_t character = paragraph[i];
        if (i > 0) {
            pen += font.kerning(paragraph[i - 1], character) * layout.fontSize;
            if (canBreakBetween(paragraph[i - 1], character)) lastBreak = i;
        }
        const float end = pen + font.advance(character) * layout.fontSize;
        // The first character is taken even if it is wider than the line. Each call thus shortens
        // a paragraph that is not empty, and the loop in wrap() comes to an end.
        if (maxWidth > 0 && end > maxWidth + kRoundingSlack && i > 0) {
            if (lastBreak == 0) layout.splitsAWord = true;
            line.letters.resize(lastBreak > 0 ? lastBreak : i);
            break;
        }
        line.letters.push_back({character, pen});
        pen = end;
    }

    // This must come before the trimming below, as the count has to include the trailing spaces.
    // Spaces vanish only around a break; the last line of a paragraph keeps its own.
    paragraph.remove_prefix(line.letters.size());
    if (!paragraph.empty()) {
        while (paragraph.starts_with(U' ')) paragraph.remove_prefix(1);
        while (!line.letters.empty() && line.letters.back().character == U' ') line.letters.pop_back();
    }
    if (!line.letters.empty()) {
        line.width = line.letters.back().x + font.advance(line.letters.back().character) * layout.fontSize;
    }
    layout.width = std::max(layout.width, line.width);
    layout.lines.push_back(std::move(line));
}

}  // namespace

TextLayout TextLayout::wrap(std::string_view text, float fontSize, float maxWidth) {
    TextLayout layout;
    layout.fontSize = fontSize;
    if (text.empty()) return layout;

    // The padding keeps the decoder from throwing on a sequence that is cut short at the very end.
    const std::string padded = std::string(text) + " ";
    std::u32string characters = utf8::utf8to32(utf8::replace_invalid(padded));
    characters.pop_back();
    // With `<=`, a final line feed still yields an empty last line: "a\n" has size 2, so a start
    // of 2 gives one more, empty paragraph.
    for (size_t start = 0; start <= characters.size();) {
        const size_t end = std::min(characters.find(U'\n', start), characters.size());
        std::u32string_view paragraph(characters.data() + start, end - start);
        // The body runs once even for an empty paragraph, which is how a blank line gets into the
        // layout.
        do {
            takeLine(paragraph, maxWidth, layout);
        } while (!paragraph.empty());
        start = end + 1;
    }
    layout.height = layout.lines.size() * fontSize * Font::kLineHeight;
    return layout;
}

TextLayout TextLayout::fit(std::string_view text, float fontSize, float maxWidth, float maxHeight) {
    for (;; fontSize *= kShrinkStep) {
        TextLayout layout = wrap(text, fontSize, maxWidth);
        // The leading above the first line and below the last holds no ink, so it may overhang.
        const float inkHeight = layout.height - fontSize * (Font::kLineHeight - 1);
        const bool fits = !layout.splitsAWord && (maxHeight <= 0 || inkHeight <= maxHeight + kRoundingSlack);
        // The first size at or below the smallest is returned whether it fits or not, so the
        // result may be slightly under 8: 8.1 shrinks to 7.776 and stops there.
        if (fits || fontSize <= kSmallestFontSize) return layout;
    }
}

}  // namespace engine
