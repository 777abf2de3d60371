/*
 * Reads a comma-separated file, plain or scrambled, into rows of text cells and converts cells
 * when asked. The typed getters go through getDatas, which finds the column by its name in row 0
 * and takes the cell with getData. A missing row, column or cell ends there as the same empty
 * text, so the getters need no checks of their own.
 */
#include "Classes/KivraFramework/CSVParse.h"

#include <algorithm>

#include "Classes/KivraFramework/Util/SecretUtility.h"
#include "Classes/KivraFramework/Util/StringHelper.h"
#include "Engine/storage/FileUtils.h"

using namespace engine;

namespace kivraFramework {

CSVParse* CSVParse::create(const std::string& path, bool scrambled) {
    return makeWith<CSVParse>([&](CSVParse& table) { return table.loadFile(path, scrambled); });
}

// Rows are added to those already held, so loading a second file into the same table appends it,
// header included.
bool CSVParse::loadFile(const std::string& path, bool scrambled) {
    const auto bytes = scrambled ? SecretUtility::decryptFile(path) : FileUtils::getInstance()->readFile(path);
    if (!bytes) return false;

    std::vector<std::string> lines;
    StringHelper::split(*bytes, "\r", &lines);
    for (std::string& line : lines) {
        // Where lines end in a carriage return and a line feed, the split leaves the feed at the
        // front of the next piece.
        if (const size_t feed = line.rfind('\n'); feed != std::string::npos) line.erase(feed, 1);
        if (!line.empty()) split(&rows.emplace_back(), line);
    }
    return true;
}

const std::string& CSVParse::getData(unsigned row, unsigned column) const {
    // Static, so that the returned reference outlives the call.
    static const std::string nothing;
    return row < rows.size() && column < rows[row].size() ? rows[row][column] : nothing;
}

const std::string& CSVParse::getDatas(unsigned row, std::string_view name) const {
    // For an unknown name, -1 becomes the largest unsigned column, which getData finds out of
    // range.
    return getData(row, findColsData(0, name));
}

int CSVParse::findColsData(unsigned row, std::string_view name) const {
    if (row >= rows.size()) return -1;
    const auto cell = std::ranges::find(rows[row], name);
    return cell == rows[row].end() ? -1 : static_cast<int>(cell - rows[row].begin());
}

int CSVParse::getInt(unsigned row, std::string_view name) const { return StringHelper::toInt(getDatas(row, name)); }

float CSVParse::getFloat(unsigned row, std::string_view name) const {
    return StringHelper::toFloat(getDatas(row, name));
}

Vec2 CSVParse::getPoint(unsigned row, std::string_view name) const { return pointFromString(getDatas(row, name)); }

std::vector<std::string> CSVParse::getList(unsigned row, std::string_view name, std::string_view separators) const {
    std::vector<std::string> pieces;
    split(&pieces, getDatas(row, name), separators);
    return pieces;
}

std::vector<int> CSVParse::getInts(unsigned row, std::string_view name) const {
    std::vector<int> numbers;
    for (const std::string& piece : getList(row, name)) numbers.push_back(StringHelper::toInt(piece));
    return numbers;
}

Vec2 CSVParse::pointFromString(const std::string& text) {
    std::vector<std::string> pieces;
    // Text that does not split into exactly two pieces gives the zero point.
    if (!StringHelper::splitWithForm(text, &pieces) || pieces.size() != 2) return {};
    return {StringHelper::toFloat(pieces[0]), StringHelper::toFloat(pieces[1])};
}

}  // namespace kivraFramework
