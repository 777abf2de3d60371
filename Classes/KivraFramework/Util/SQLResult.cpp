#include "Classes/KivraFramework/Util/SQLResult.h"

#include <algorithm>

#include "Engine/core/Log.h"

SQLResult::SQLResult(SQLTable& result) {
    if (result.empty()) return;
    columnNames = result.front();
    result.erase(result.begin());
    table = result;
}

int SQLResult::getCloumnIndex(const std::string& name) const {
    const auto column = std::ranges::find(columnNames, name);
    if (column != columnNames.end()) return static_cast<int>(column - columnNames.begin());
    if (!columnNames.empty()) engine::logError("'SQLResult::getCloumnIndex' can't find clounm by '{}'", name);
    return -1;
}
