#pragma once

#include <string>

#include "Classes/KivraFramework/SingleTon.h"
#include "Classes/KivraFramework/Util/SQLResult.h"

struct sqlite3;

inline constexpr const char* DEFAULT_DB_NAME = "ZarnicDB.db";

// One connection to a database file in the writable folder. Every argument is a piece of SQL and is run as it stands,
// so none may come from outside the program. Failures are logged.
class DBUtil : public SingleTon<DBUtil> {
public:
    // Both close the open database first, and create the file if need be.
    bool openDefaultDatabase();
    bool openDatabase(const char* name);
    bool closeDatabase();

    bool createTable(const char* sql);
    // The values end with a null pointer.
    [[gnu::sentinel]] bool insertData(const char* table, const char* firstValue, ...);
    bool updateData(const char* table, const char* assignments, const char* condition);
    bool deleteData(const char* table, const char* condition);

    // A query that fails or finds nothing gives one empty row.
    SQLTable findAllData(const char* table, const char* clause = "");
    SQLTable findData(const char* table, const char* condition);

private:
    bool open(const char* name, const std::string& failure);
    bool execute(const std::string& sql, const char* failure);
    SQLTable query(const std::string& sql);

    sqlite3* database = nullptr;
};
