/*
 * Cuts, trims and converts short texts without throwing on malformed numbers. The splitting calls
 * end in the three-argument split(), which appends to a list the caller owns, so earlier entries
 * stay. The two-argument split() and splitstoi() also change the text they are given, while
 * splitWithForm() leaves its input alone.
 */
#include "Classes/KivraFramework/Util/StringHelper.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <utility>

std::string StringHelper::trim(std::string& text) {
    constexpr const char* kWhiteSpace = " \t\n\v\f\r";
    // For a text of nothing but white space the search gives npos, and npos + 1 wraps to 0, so the
    // whole text is erased.
    text.erase(text.find_last_not_of(kWhiteSpace) + 1);
    text.erase(0, text.find_first_not_of(kWhiteSpace));
    return text;
}

std::vector<std::string> StringHelper::split(std::string& text, const std::string& delimiter) {
    std::vector<std::string> pieces;
    split(trim(text), delimiter, &pieces);
    // The added delimiter shows up in a second split of the same string: "a,b" gives two pieces,
    // then as "a,b," it gives three, the last one empty.
    text += delimiter;
    return pieces;
}

std::vector<int> StringHelper::splitstoi(std::string& text, const std::string& delimiter) {
    std::vector<int> numbers;
    for (const std::string& piece : split(text, delimiter)) numbers.push_back(toInt(piece));
    return numbers;
}

void StringHelper::split(const std::string& text, const std::string& delimiter, std::vector<std::string>* pieces) {
    size_t start = 0;
    // An empty delimiter would be found at every position without moving `start`, so the loop is
    // skipped for it.
    while (!delimiter.empty()) {
        const size_t end = text.find(delimiter, start);
        if (end == std::string::npos) break;
        pieces->push_back(text.substr(start, end - start));
        start = end + delimiter.size();
    }
    pieces->push_back(text.substr(start));
}

bool StringHelper::splitWithForm(const std::string& text, const std::string& begin, const std::string& end,
                                 std::vector<std::string>* pieces) {
    const size_t open = text.find(begin);
    const size_t close = text.find(end);
    if (open == std::string::npos || close == std::string::npos || open >= close) return false;

    // Skipping one character is why the opening marker must be one long: "x{1,2}y" has its markers
    // at 1 and 5, which leaves "1,2".
    const std::string inner = text.substr(open + 1, close - open - 1);
    // The search for `end` stops at the first one, so "{a{b}c}" yields "a{b" and the second
    // opening marker gives the nesting away.
    if (inner.empty() || inner.find(begin) != std::string::npos) return false;
    split(inner, ",", pieces);
    return true;
}

bool StringHelper::splitWithForm(const std::string& text, std::vector<std::string>* pieces) {
    return splitWithForm(text, "{", "}", pieces);
}

int StringHelper::toInt(const std::string& text) {
    // Clamping in 64 bits comes before the cast, so "3000000000" becomes 2147483647 instead of
    // wrapping to a negative number.
    return static_cast<int>(std::clamp<int64_t>(toInt64(text), INT_MIN, INT_MAX));
}

int64_t StringHelper::toInt64(const std::string& text) { return std::strtoll(text.c_str(), nullptr, 10); }

float StringHelper::toFloat(std::string text) {
    // from_chars() does not skip leading white space as strtoll() does, so it has to go first.
    trim(text);
    float value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string StringHelper::fillBlank(std::string text, int number) {
    return fillBlank(std::move(text), std::to_string(number));
}

std::string StringHelper::fillBlank(std::string text, const std::string& words) {
    const size_t blank = text.find('_');
    // One blank is filled per call, so calls can be chained: "_/_" with 3 and then 5 becomes "3/_"
    // and then "3/5".
    if (blank != std::string::npos) text.replace(blank, 1, words);
    return text;
}
