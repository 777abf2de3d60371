/*
 * Reads the values in a layout line. Arithmetic evaluates an expression into points and a share,
 * and the parse functions build pairs from such lengths and hand colours to the colour parser.
 * LineReader looks up keys and flags and remembers what it was asked for, so reportUnknownKeys()
 * and otherWord() give the right answer once the line's other readers have had their turn.
 */
#include "Engine/layout/LayoutLine.h"

#include <algorithm>
#include <cmath>

#include "Engine/core/Log.h"
#include "Engine/core/TextTree.h"
#include "Engine/storage/FileUtils.h"

namespace engine {
namespace {

// Signs and brackets each call factor() again, so the length of the text also bounds the depth of
// the recursion.
constexpr std::size_t kLongestExpression = 200;

// A recursive descent parser for a single use: sum, product and factor eat `rest` from the front,
// and `failed` stays set once something is wrong. Spaces are not skipped, so "1 + 2" is refused.
class Arithmetic {
public:
    explicit Arithmetic(std::string_view text) : rest(text) {}

    std::optional<Length> evaluate() {
        const Length value = sum();
        // Frames, tags and z orders are made of these numbers, so they have to fit an int.
        constexpr float kLargest = 2e9f;
        // Text that is left over, as in "12px", is an error. The comparison is negated so that it
        // refuses NaN as well as infinity, which a division by zero leaves behind.
        if (failed || !rest.empty() || !(std::abs(value.points) + std::abs(value.share) < kLargest)) return {};
        return value;
    }

private:
    static Length times(Length value, float factor) { return {value.points * factor, value.share * factor}; }

    bool skip(char character) {
        if (!rest.starts_with(character)) return false;
        rest.remove_prefix(1);
        return true;
    }

    // Points and shares add up apart: "100%-60" gives -60 points and a share of 1.
    Length sum() {
        Length total = product();
        // The sign is left for the next factor to read.
        while (!failed && (rest.starts_with('+') || rest.starts_with('-'))) {
            const Length term = product();
            total = {total.points + term.points, total.share + term.share};
        }
        return total;
    }

    Length product() {
        Length left = factor();
        while (true) {
            const bool divides = skip('/');
            if (!divides && !skip('*')) return left;
            Length right = factor();
            // Two shares cannot be multiplied, so the one that exists is moved to the left:
            // "2*50%" becomes 50% times 2, a share of 1. With "50%*50%", or a division by a share,
            // the right side still has one and the expression fails.
            if (!divides && right.share != 0) std::swap(left, right);
            failed |= right.share != 0;
            left = times(left, divides ? 1 / right.points : right.points);
        }
    }

    // A sign applies to the factor after it, including its percent sign, and signs may be
    // repeated: "--5" is 5. The percent sign may also follow a bracket: "(20+30)%" is a share of
    // 0.5.
    Length factor() {
        if (skip('-')) return times(factor(), -1);
        if (skip('+')) return factor();
        const Length value = skip('(') ? bracketed() : literal();
        return skip('%') ? Length{0, value.points / 100} : value;
    }

    Length bracketed() {
        const Length value = sum();
        failed |= !skip(')');
        return value;
    }

    Length literal() {
        const std::string_view digits = rest.substr(0, rest.find_first_not_of("0123456789."));
        rest.remove_prefix(digits.size());
        const auto value = parseNumber(digits);
        failed |= !value;
        return {value.value_or(0)};
    }

    std::string_view rest;
    bool failed = false;
};

template <class Range>
bool holds(const Range& range, std::string_view wanted) {
    return std::find(range.begin(), range.end(), wanted) != range.end();
}

}  // namespace

std::optional<Length> parseLength(std::string_view text) {
    return text.size() <= kLongestExpression ? Arithmetic(text).evaluate() : std::nullopt;
}

std::optional<Length2> parseLength2(std::string_view text) {
    // Without a comma the one length serves for both. In "1,2,3" the second part is "2,3", which
    // fails.
    const std::size_t comma = text.find(',');
    const auto x = parseLength(text.substr(0, comma));
    const auto y = comma == text.npos ? x : parseLength(text.substr(comma + 1));
    if (!x || !y) return std::nullopt;
    return Length2{*x, *y};
}

std::optional<Color4B> parseLayoutColor(std::string_view text) {
    return parseColor(text.starts_with('#') ? std::string(text) : "#" + std::string(text));
}

std::vector<std::string> splitAt(std::string_view text, char separator) {
    // There is at least one piece, even for empty text, so callers may use the first or last
    // without a check. "a,,b" gives three, the middle one empty.
    std::vector<std::string> pieces(1);
    for (const char character : text) {
        if (character == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += character;
        }
    }
    return pieces;
}

void LayoutLine::report(std::string_view mistake) const { logError("{}: {}", place, mistake); }

const std::string* LineReader::find(std::string_view key) {
    // The view is stored, not the text, so the key must outlive the reader, as a literal does.
    askedKeys.push_back(key);
    const std::string* found = nullptr;
    for (const auto& [name, value] : line.attributes)
        if (name == key) found = &value;
    return found;
}

std::string LineReader::text(std::string_view key) {
    const std::string* value = find(key);
    return value ? *value : std::string();
}

// A missing file is reported and comes back as an empty name, the same as no key.
std::string LineReader::file(std::string_view key) {
    const std::string name = text(key);
    if (name.empty() || !FileUtils::getInstance()->fullPathForFilename(name).empty()) return name;
    line.report("there is no file " + name);
    return {};
}

template <class Parse>
auto LineReader::parsed(std::string_view key, Parse parse) {
    const std::string value = text(key);
    const auto result = parse(value);
    if (!result && !value.empty()) line.report(fmt::format("cannot read {}={}", key, value));
    return result;
}

std::optional<float> LineReader::number(std::string_view key) {
    const auto length = parsed(key, parseLength);
    // A percentage counts as a share of one, so 50% and 0.5 are the same number.
    return length ? std::optional(length->of(1)) : std::nullopt;
}

std::optional<Length2> LineReader::pair(std::string_view key) { return parsed(key, parseLength2); }

std::optional<Color4B> LineReader::color(std::string_view key) { return parsed(key, parseLayoutColor); }

bool LineReader::flag(std::string_view word) {
    askedFlags.push_back(word);
    return holds(line.words, word);
}

// For "sprite hero hidden", once `hidden` has been asked for, the answer is "hero". A flag that is
// asked for later would be taken for a name here.
std::string LineReader::otherWord() const {
    for (std::size_t i = line.words.size(); i > 1; --i)
        if (!holds(askedFlags, line.words[i - 1])) return line.words[i - 1];
    return {};
}

void LineReader::reportUnknownKeys() const {
    for (const auto& [key, value] : line.attributes)
        if (!holds(askedKeys, key)) line.report(fmt::format("{} takes no key \"{}\"", line.words[0], key));
}

}  // namespace engine
