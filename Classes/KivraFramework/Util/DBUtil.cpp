/*
 * Builds SQL text from its arguments and runs it on a single SQLite connection. Statements that
 * change data go through `execute`, which reports success; selects go through `query`, which
 * copies the result into strings. Both work on the `database` handle that `open` sets and
 * `closeDatabase` sets back to null, so a database has to be opened first. Without one, `execute`
 * fails and `query` gives its single empty row.
 */
#include "Classes/KivraFramework/Util/DBUtil.h"

#include <sqlite3.h>

#include <cstdarg>

#include "Engine/core/Log.h"
#include "Engine/storage/FileUtils.h"

using namespace engine;

bool DBUtil::openDefaultDatabase() { return open(DEFAULT_DB_NAME, "DBUtil openDefaultDatabase error"); }

bool DBUtil::openDatabase(const char* name) {
    return open(name, fmt::format("DBUtil openDatabase by name : {} error", name));
}

bool DBUtil::open(const char* name, const std::string& failure) {
    // Closing a null handle succeeds in SQLite, so this also works on the first opening. If the
    // old connection cannot be closed, it stays the current one.
    if (!closeDatabase()) return false;
    const std::string path = FileUtils::getInstance()->getWritablePath() + name;
    if (sqlite3_open(path.c_str(), &database) == SQLITE_OK) return true;
    // SQLite usually hands out a handle even when opening fails. It holds the message, so it is
    // read first, and it must still be closed.
    logError("{}, error msg :{}.", failure, sqlite3_errmsg(database));
    closeDatabase();
    return false;
}

bool DBUtil::closeDatabase() {
    if (sqlite3_close(database) != SQLITE_OK) {
        logError("DBUtil close database failed!");
        return false;
    }
    database = nullptr;
    return true;
}

bool DBUtil::createTable(const char* sql) { return execute(sql, "DBUtil create table failed!"); }

// The values are joined as they are, so text must bring its own quotes: "t", "1", "'a'", nullptr
// gives insert into t values(1, 'a'). Without the closing null the loop would read past the
// arguments.
bool DBUtil::insertData(const char* table, const char* firstValue, ...) {
    std::string sql = fmt::format("insert into {} values({}", table, firstValue);
    va_list values;
    va_start(values, firstValue);
    while (const char* value = va_arg(values, const char*)) sql.append(", ").append(value);
    va_end(values);
    sql += ")";
    logDebug("insertData sql = {}", sql);
    return execute(sql, "DBUtil insert data failed!");
}

// An empty condition does not mean all rows: it leaves a bare "where", which SQLite refuses, and
// the result is false. The same goes for deleteData.
bool DBUtil::updateData(const char* table, const char* assignments, const char* condition) {
    return execute(fmt::format("update {} set {} where {}", table, assignments, condition),
                   "DBUtil update data failed!");
}

bool DBUtil::deleteData(const char* table, const char* condition) {
    return execute(fmt::format("delete from {} where {}", table, condition), "DBUtil deleteData data failed!");
}

SQLTable DBUtil::findAllData(const char* table, const char* clause) {
    return query(fmt::format("select * from {}{}{}", table, *clause ? " " : "", clause));
}

SQLTable DBUtil::findData(const char* table, const char* condition) {
    const std::string sql = fmt::format("select * from {} where {}", table, condition);
    logDebug("----->sql {}", sql);
    return query(sql);
}

bool DBUtil::execute(const std::string& sql, const char* failure) {
    if (database && sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    logError("{}", failure);
    return false;
}

SQLTable DBUtil::query(const std::string& sql) {
    char** cells = nullptr;
    int rows = 0, columns = 0;
    if (database) sqlite3_get_table(database, sql.c_str(), &cells, &rows, &columns, nullptr);

    SQLTable result(rows + 1);
    // SQLite returns one flat array with the column names first: 2 rows of 3 columns make 9 cells,
    // and cell 4 falls in row 4 / 3 = 1, the first row of data. An SQL NULL arrives as a null
    // pointer and becomes empty text.
    for (int i = 0; i < (rows + 1) * columns; ++i) result[i / columns].emplace_back(cells[i] ? cells[i] : "");
    sqlite3_free_table(cells);
    return result;
}
