#pragma once

#include <string_view>
#include <vector>

namespace engine {

// A text broken into lines, measured in points.
struct TextLayout {
    struct Letter {
        char32_t character;
        float x;
    };
    struct Line {
        std::vector<Letter> letters;
        float width = 0;
    };

    std::vector<Line> lines;
    float fontSize = 0;
    float width = 0;
    float height = 0;
    bool splitsAWord = false;

    // Lines break at line feeds and, when `maxWidth` is above 0, at spaces and between Chinese characters.
    // Bytes that are not UTF-8 become replacement characters.
    static TextLayout wrap(std::string_view text, float fontSize, float maxWidth);

    // The same at the largest size, up to `fontSize`, at which the text fits the box with its words whole.
    // A side of 0 sets no limit.
    static TextLayout fit(std::string_view text, float fontSize, float maxWidth, float maxHeight);
};

}  // namespace engine
