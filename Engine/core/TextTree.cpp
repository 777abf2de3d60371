/*
 * Reads indented text into a tree in one pass. The parser takes tokens from the front of the
 * unread text and hangs each entry on the level that its indentation selects. The first error ends
 * the parse, and the partial tree is dropped. The value parsers at the end stand apart from it and
 * work on a single string.
 */
#include "Engine/core/TextTree.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "Engine/core/Log.h"

namespace engine {
namespace {

// Destroying a TextTree recurses once per level, so the depth is bounded: a 65th level is an
// error.
constexpr std::size_t kMaxDepth = 64;

class Parser {
public:
    explicit Parser(std::string_view text) : rest(text) {}

    bool parseInto(TextTree& root) {
        struct Level {
            TextTree* parent;
            std::size_t indent;
        };
        // Each parent below the root points into the children of the level above. Those grow only
        // after the deeper levels are popped, so no pointer here survives a reallocation.
        std::vector<Level> open;

        for (; !rest.empty(); ++line) {
            const std::size_t indent = std::min(rest.find_first_not_of(' '), rest.size());
            rest.remove_prefix(indent);
            TextTree entry;
            // Taken before reading, because a continued entry advances the count: the entry keeps
            // the number of its first line.
            entry.line = line;
            if (!readLine(entry)) return false;
            // Blank and comment lines leave before their indentation is compared, so they may be
            // indented in any way.
            if (entry.words.empty() && entry.attributes.empty()) continue;

            if (open.empty()) open.push_back({&root, indent});
            // A level is opened just before its first child is added, so the level above has a
            // last child to descend into.
            if (indent > open.back().indent) open.push_back({&open.back().parent->children.back(), indent});
            while (open.size() > 1 && indent < open.back().indent) open.pop_back();
            // After indents 0 and 4, an indent of 2 pops the 4 and then differs from 0, which is
            // an error.
            if (indent != open.back().indent) return fail("the indentation matches no line above");
            if (open.size() > kMaxDepth) return fail("nested too deeply");
            open.back().parent->children.push_back(std::move(entry));
        }
        return true;
    }

    int line = 1;
    const char* error = "";

private:
    bool fail(const char* why) {
        error = why;
        return false;
    }

    bool skip(std::string_view text) {
        if (!rest.starts_with(text)) return false;
        rest.remove_prefix(text.size());
        return true;
    }

    bool atSpace(std::size_t offset = 0) const {
        return offset >= rest.size() || rest[offset] == ' ' || rest[offset] == '\n' || rest[offset] == '\r';
    }

    bool readLine(TextTree& entry) {
        while (!rest.empty() && !skip("\n")) {
            if (skip(" ") || skip("\r")) continue;
            if (skip("\\\n")) {
                ++line;
            } else if (rest[0] == '#' && atSpace(1)) {
                rest.remove_prefix(std::min(rest.find('\n'), rest.size()));
            } else if (!readToken(entry)) {
                return false;
            }
        }
        return true;
    }

    // Quotes may open anywhere in a token, and only the first unquoted '=' splits it: a=b=c gives
    // the key "a" and the value "b=c", while "a=b" in quotes is one word.
    bool readToken(TextTree& entry) {
        std::optional<std::string> key;
        std::string text;
        while (!atSpace()) {
            // The cast keeps bytes from 0x80 up, as in UTF-8, from counting as negative and so as
            // control characters.
            if (static_cast<unsigned char>(rest[0]) < ' ') return fail("a tab or other control character");
            if (skip("\"")) {
                if (!readQuoted(text)) return false;
            } else if (!key && skip("=")) {
                key = std::exchange(text, {});
            } else {
                text += take();
            }
        }
        if (key) {
            entry.attributes.emplace_back(std::move(*key), std::move(text));
        } else {
            entry.words.push_back(std::move(text));
        }
        return true;
    }

    bool readQuoted(std::string& text) {
        while (!skip("\"")) {
            if (rest.empty() || rest[0] == '\n') return fail("a quote is not closed");
            if (skip("\\n")) {
                text += '\n';
                continue;
            }
            // Drops the backslash of an escaped quote or backslash; before any other character it
            // stays in the text.
            if (rest.starts_with("\\\"") || rest.starts_with("\\\\")) take();
            text += take();
        }
        return true;
    }

    char take() {
        const char first = rest[0];
        rest.remove_prefix(1);
        return first;
    }

    std::string_view rest;
};

}  // namespace

std::optional<TextTree> TextTree::parse(std::string_view text, const std::string& fileName) {
    Parser parser(text);
    TextTree root;
    if (parser.parseInto(root)) return root;
    logError("{}:{}: {}", fileName, parser.line, parser.error);
    return std::nullopt;
}

const std::string& TextTree::word(std::size_t index) const {
    static const std::string none;
    return index < words.size() ? words[index] : none;
}

const std::string* TextTree::find(std::string_view key) const {
    for (auto pair = attributes.rbegin(); pair != attributes.rend(); ++pair)
        if (pair->first == key) return &pair->second;
    return nullptr;
}

std::optional<float> parseNumber(std::string_view text) {
    // from_chars accepts a minus sign but no plus sign.
    if (text.starts_with('+')) text.remove_prefix(1);
    float value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // from_chars also reads "inf" and "nan", which the last test turns away.
    if (error != std::errc() || end != text.end() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<std::vector<float>> parseNumbers(std::string_view text) {
    std::vector<float> values;
    while (true) {
        const std::size_t comma = text.find(',');
        // With no comma left this takes the rest. After a trailing comma, as in "1,2,", the rest
        // is empty and the whole list is refused.
        const auto value = parseNumber(text.substr(0, comma));
        if (!value) return std::nullopt;
        values.push_back(*value);
        if (comma == text.npos) return values;
        text.remove_prefix(comma + 1);
    }
}

std::optional<Color4B> parseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t bits = 0;
    if (std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) return std::nullopt;
    // Without alpha the colour is opaque: "#f0638a" becomes 0xf0638aff, so the bytes are 240, 99,
    // 138 and 255.
    if (text.size() == 7) bits = bits << 8 | 0xff;
    const auto byte = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    return Color4B{byte(24), byte(16), byte(8), byte(0)};
}

}  // namespace engine
