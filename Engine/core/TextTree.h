// The text that layouts and figures are written in. A line is some words followed by some key=value pairs, and owns
// the lines indented under it:
//
//     # A comment starts at a lone '#'.
//     button btn_ok at=50%,80 text="Play again"
//       sprite icon image=play.png color=#f0638a
//
// Double quotes keep spaces together and know \n, \" and \\. A backslash at the end continues the line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/core/Color.h"

namespace engine {

struct TextTree {
    // The root stands for the whole text: it has only children. Malformed text gives nothing, after one log line
    // with `fileName` and the line's number.
    static std::optional<TextTree> parse(std::string_view text, const std::string& fileName);

    // Empty if the line has fewer words.
    const std::string& word(std::size_t index) const;
    // Null if the line lacks the key. Of a repeated key, the last counts.
    const std::string* find(std::string_view key) const;

    int line = 0;
    std::vector<std::string> words;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<TextTree> children;
};

// Each of these gives nothing unless the whole text is what it reads.
std::optional<float> parseNumber(std::string_view text);
// "1,2.5,-3"
std::optional<std::vector<float>> parseNumbers(std::string_view text);
// "#rrggbb" or "#rrggbbaa"
std::optional<Color4B> parseColor(std::string_view text);

}  // namespace engine
