/*
 * Splits a query's table into column names and rows, so that a column can be looked up by name.
 */
#include "Classes/KivraFramework/Util/SQLResult.h"

#include <algorithm>
#include <cstdio>

SQLResult::SQLResult(SQLTable& result) {
    if (result.empty()) return;
    columnNames = result.front();
    result.erase(result.begin());
    table = result;
}

int SQLResult::getCloumnIndex(const std::string& name) const {
    const auto column = std::ranges::find(columnNames, name);
    if (column != columnNames.end()) return static_cast<int>(column - columnNames.begin());
    // A failed or empty query leaves no names at all, so a miss is reported only when there were
    // columns to search.
    if (!columnNames.empty()) std::printf("'SQLResult::getCloumnIndex' can't find clounm by '%s'\n", name.c_str());
    return -1;
}
