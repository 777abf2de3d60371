// Chinese numerals, which group digits in sections of four.
#include <algorithm>
#include <cstdint>

#include "Classes/KivraFramework/Localization.h"

namespace kivraFramework {

namespace {

// Converts between numbers and Chinese numerals in both directions, using the tables below.
// Writing works from the lowest section up and puts each piece in front of the last, while reading
// goes left to right and adds up sections as their units appear. In the digit table the index is
// the value, so its order matters in both directions.
constexpr const char* chnNumChar[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
constexpr const char* chnUnitChar[] = {"", "十", "百", "千"};
constexpr const char* chnUnitSection[] = {"", "万", "亿", "万亿"};
constexpr struct {
    const char* name;
    int value;
    bool sectionUnit;
} chnValuePair[] = {
    {"十", 10, false}, {"百", 100, false}, {"千", 1000, false}, {"万", 10000, true}, {"亿", 100000000, true}};

constexpr unsigned kSection = 10000;

// Cuts one UTF-8 character off the front: the first byte and the continuation bytes (10xxxxxx)
// after it. The text must not be empty. The first byte is taken whatever it is, so a loop over the
// text always advances.
std::string takeCharacter(std::string_view& text) {
    const auto continues = [](char byte) { return (byte & 0xC0) == 0x80; };
    const std::string character(text.begin(), std::find_if_not(text.begin() + 1, text.end(), continues));
    text.remove_prefix(character.size());
    return character;
}

}  // namespace

// A section below 1000 needs a zero before it if a higher one follows. For 10005 the first pass
// writes "五" and sets needsZero, and the second puts "零" and then "一万" in front: "一万零五". An empty
// section writes nothing and clears the flag, so 100000005 gets a single zero: "一亿零五".
void Localization::numARtoZH(unsigned value, std::string& out) {
    out = value == 0 ? chnNumChar[0] : "";
    bool needsZero = false;
    for (int unit = 0; value > 0; ++unit, value /= kSection) {
        const unsigned section = value % kSection;
        if (needsZero) out.insert(0, chnNumChar[0]);
        std::string text;
        SectionToChinese(section, text);
        if (section != 0) out.insert(0, text + chnUnitSection[unit]);
        needsZero = section > 0 && section < kSection / 10;
    }
}

void Localization::SectionToChinese(unsigned section, std::string& out) {
    out.clear();
    // Starting as if after a zero drops trailing zeros, and a run of zeros inside is written once:
    // 1005 gives "一千零五", and 10 gives "一十".
    bool afterZero = true;
    for (const char* unit : chnUnitChar) {
        if (section == 0) break;
        const unsigned digit = section % 10;
        if (digit != 0) out.insert(0, unit);
        if (digit != 0 || !afterZero) out.insert(0, chnNumChar[digit]);
        afterZero = digit == 0;
        section /= 10;
    }
}

// A digit waits in number until its unit comes. In "三万二千" the "万" closes the section and adds 3 *
// 10000 to result, then "千" adds 2 * 1000 to the next section, which the return adds: 32000.
int Localization::numZHtoAR(const std::string& text) {
    // Unsigned, so that every value of numARtoZH comes back.
    std::uint32_t result = 0, section = 0, number = 0;
    bool sectionUnit = false;
    for (std::string_view rest = text; !rest.empty();) {
        const std::string character = takeCharacter(rest);
        if (const int digit = ChineseToValue(character); digit >= 0) {
            number = digit;
            continue;
        }
        const std::uint32_t unit = ChineseToUnit(character, sectionUnit);
        if (sectionUnit) {
            result += (section + number) * unit;
            section = 0;
        } else {
            section += number * unit;
        }
        number = 0;
    }
    return static_cast<int>(result + section + number);
}

int Localization::ChineseToValue(const std::string& character) {
    const auto digit = std::find(std::begin(chnNumChar), std::end(chnNumChar), character);
    return digit == std::end(chnNumChar) ? -1 : static_cast<int>(digit - chnNumChar);
}

int Localization::ChineseToUnit(const std::string& character, bool& sectionUnit) {
    for (const auto& unit : chnValuePair) {
        if (character != unit.name) continue;
        sectionUnit = unit.sectionUnit;
        return unit.value;
    }
    return 1;
}

}  // namespace kivraFramework
