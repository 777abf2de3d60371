#pragma once

#include <string>
#include <vector>

// The rows of a query as text, the column names first.
using SQLTable = std::vector<std::vector<std::string>>;

// A query's rows, apart from their column names.
class SQLResult {
public:
    // Takes the row of names out of `result`.
    explicit SQLResult(SQLTable& result);

    // -1 for an unknown name.
    int getCloumnIndex(const std::string& name) const;
    int getCloumns() const { return static_cast<int>(columnNames.size()); }
    int getRows() const { return static_cast<int>(table.size()); }

    SQLTable table;
    std::vector<std::string> columnNames;
};
