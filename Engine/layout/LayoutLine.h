#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/core/Color.h"
#include "Engine/core/Geometry.h"

namespace engine {

// Some points plus a share of another length: "100%-60".
struct Length {
    float points = 0;
    float share = 0;

    float of(float whole) const { return points + share * whole; }
};

struct Length2 {
    Length x;
    Length y;

    Vec2 of(Size whole) const { return {x.of(whole.width), y.of(whole.height)}; }
};

// Arithmetic with + - * / and brackets, over numbers and percentages.
std::optional<Length> parseLength(std::string_view text);
// Two lengths with a comma between them, or one that stands for both.
std::optional<Length2> parseLength2(std::string_view text);
// As parseColor(), with or without the "#".
std::optional<Color4B> parseLayoutColor(std::string_view text);
std::vector<std::string> splitAt(std::string_view text, char separator);

// A line of a layout in which variables and prefabs have been written out.
struct LayoutLine {
    // Logs a mistake, with the line's place.
    void report(std::string_view mistake) const;

    std::string place;
    std::vector<std::string> words;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<LayoutLine> children;
};

// Reads a line's keys and flags, reporting the values that are malformed. Of a repeated key the last counts, and an
// empty value is as good as none.
class LineReader {
public:
    explicit LineReader(const LayoutLine& line) : line(line) {}

    const LayoutLine& getLine() const { return line; }

    // Null if the key is not there at all.
    const std::string* find(std::string_view key);
    std::string text(std::string_view key);
    // The name of a file, which is reported if it is missing.
    std::string file(std::string_view key);
    std::optional<float> number(std::string_view key);
    std::optional<Length2> pair(std::string_view key);
    std::optional<Color4B> color(std::string_view key);
    bool flag(std::string_view word);

    // The last word, after the first, that has not been asked for as a flag.
    std::string otherWord() const;
    void reportUnknownKeys() const;

private:
    template <class Parse>
    auto parsed(std::string_view key, Parse parse);

    const LayoutLine& line;
    std::vector<std::string_view> askedKeys;
    std::vector<std::string_view> askedFlags;
};

}  // namespace engine
