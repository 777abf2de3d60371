#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Classes/KivraFramework/Util/FieldSplitter.h"
#include "Engine/core/Geometry.h"
#include "Engine/core/Ref.h"

namespace kivraFramework {

// A comma-separated table, read whole. Lines end at a carriage return, and empty ones are skipped. Row 0 names the
// columns. A cell that does not exist reads as empty text.
class CSVParse : public engine::Ref, public FieldSplitter {
public:
    // Null if the file cannot be read.
    static CSVParse* create(const std::string& path, bool scrambled = false);
    bool loadFile(const std::string& path, bool scrambled);

    // The header counts, so the records are rows 1 to getRows() - 1.
    int getRows() const { return static_cast<int>(rows.size()); }
    const std::string& getData(unsigned row, unsigned column) const;
    const std::string& getDatas(unsigned row, std::string_view name) const;
    // The index of the row's first cell with that text, or -1.
    int findColsData(unsigned row, std::string_view name) const;

    // A cell as a number, a "{x,y}" point or a list. What cannot be read is 0.
    int getInt(unsigned row, std::string_view name) const;
    float getFloat(unsigned row, std::string_view name) const;
    engine::Vec2 getPoint(unsigned row, std::string_view name) const;
    std::vector<std::string> getList(unsigned row, std::string_view name, std::string_view separators = ",") const;
    std::vector<int> getInts(unsigned row, std::string_view name) const;

    static engine::Vec2 pointFromString(const std::string& text);

private:
    std::vector<std::vector<std::string>> rows;
};

}  // namespace kivraFramework
