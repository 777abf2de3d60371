/*
 * Reads the text files of figures and turns their lines into checked values. A reader opens a
 * file, checks a line's shape with expect, then fetches values by key; point, number and size all
 * go through numbers. The shared state is the name of the current file, used in messages, and one
 * failure flag that is never cleared by a later success.
 */
#include "Engine/skeleton/FigureReader.h"

#include <algorithm>
#include <sstream>

#include "Engine/core/Log.h"
#include "Engine/storage/FileUtils.h"

namespace engine {
namespace {

// Flags follow a line's keyword and name.
constexpr std::size_t kFirstFlag = 2;

}  // namespace

std::vector<TextTree> FigureReader::open(const std::string& name) {
    // After a mistake no further file is read, which also ends nested includes.
    if (hasFailed) return {};
    fileName = name;
    const auto text = FileUtils::getInstance()->readFile(name);
    if (!text) logError("{}: cannot be read", name);
    auto tree = text ? TextTree::parse(*text, name) : std::nullopt;
    // Set directly and not through fail, because an unreadable file has already been logged above.
    hasFailed = !tree;
    if (!tree) return {};
    if (tree->children.empty()) fail(*tree, "the file is empty");
    return std::move(tree->children);
}

void FigureReader::fail(const TextTree& line, std::string_view why) {
    if (!std::exchange(hasFailed, true)) logError("{}:{}: {}", fileName, line.line, why);
}

// Also returns false when an earlier line has failed, so callers that stop on false skip the rest
// of the work. The one `allowed` list covers flags and keys alike.
bool FigureReader::expect(const TextTree& line, std::string_view keyword,
                          std::initializer_list<std::string_view> allowed) {
    if (line.word(0) != keyword || line.word(1).empty()) fail(line, fmt::format("expected \"{} NAME\"", keyword));
    const auto check = [&](const std::string& word) {
        if (std::ranges::find(allowed, word) == allowed.end()) fail(line, fmt::format("unknown \"{}\"", word));
    };
    for (std::size_t index = kFirstFlag; index < line.words.size(); ++index) check(line.words[index]);
    for (const auto& [key, value] : line.attributes) check(key);
    return !hasFailed;
}

std::optional<std::vector<float>> FigureReader::numbers(const TextTree& line, std::string_view key, std::size_t count) {
    const std::string* text = line.find(key);
    if (!text) return std::nullopt;
    auto values = parseNumbers(*text);
    // A wrong count is a mistake, whereas an absent key is not. Both give nothing, so the callers
    // below use their fallback either way.
    if (values && values->size() == count) return values;
    fail(line, fmt::format("\"{}\" takes {} number(s)", key, count));
    return std::nullopt;
}

float FigureReader::number(const TextTree& line, std::string_view key, float fallback) {
    const auto values = numbers(line, key, 1);
    return values ? values->front() : fallback;
}

Vec2 FigureReader::point(const TextTree& line, std::string_view key, Vec2 fallback) {
    const auto values = numbers(line, key, 2);
    return values ? Vec2(values->front(), values->back()) : fallback;
}

Size FigureReader::size(const TextTree& line, std::string_view key, Size fallback) {
    const Vec2 extent = point(line, key, fallback.toVec2());
    return {extent.x, extent.y};
}

bool FigureReader::hasFlag(const TextTree& line, std::string_view flag) {
    // The size check comes first because begin() plus two would run past the end of a shorter
    // line.
    return line.words.size() > kFirstFlag &&
           std::find(line.words.begin() + kFirstFlag, line.words.end(), flag) != line.words.end();
}

// A separator at the end adds no item: "a,b," gives two, while "a,,b" gives three with an empty
// one between.
std::vector<std::string> FigureReader::list(const std::string& text, char separator) {
    std::vector<std::string> items;
    std::istringstream stream(text);
    for (std::string item; std::getline(stream, item, separator);) items.push_back(item);
    return items;
}

}  // namespace engine
