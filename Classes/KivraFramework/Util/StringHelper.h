#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Small text tools. Every split keeps empty pieces, so n delimiters give n + 1 pieces; an empty
// delimiter gives the whole text.
class StringHelper {
public:
    StringHelper() = delete;

    // Removes white space from both ends, in place.
    static std::string trim(std::string& text);

    // The pieces of the trimmed text. `text` is left trimmed, with one more delimiter at its end.
    static std::vector<std::string> split(std::string& text, const std::string& delimiter);
    static std::vector<int> splitstoi(std::string& text, const std::string& delimiter);

    // Appends the pieces of the text as it stands.
    static void split(const std::string& text, const std::string& delimiter, std::vector<std::string>* pieces);

    // Appends the comma-separated pieces between two one-character markers, "{" and "}" unless
    // given. False when there is no such form, or it is empty or nested.
    static bool splitWithForm(const std::string& text, const std::string& begin, const std::string& end,
                              std::vector<std::string>* pieces);
    static bool splitWithForm(const std::string& text, std::vector<std::string>* pieces);

    // The decimal number at the head of the text, or 0. One that does not fit saturates.
    static int toInt(const std::string& text);
    static int64_t toInt64(const std::string& text);
    // The fraction mark is a full stop in every locale.
    static float toFloat(std::string text);

    // The text with its first "_" replaced by the number, or by the words; unchanged when it has none.
    static std::string fillBlank(std::string text, int number);
    static std::string fillBlank(std::string text, const std::string& words);
};
