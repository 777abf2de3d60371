#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

// Changes a database as another program could, and closes it, which folds its log back into it.
inline void alter(const std::string& file, const std::string& sql) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
}

// Another program's database, with a table of settings of its own, which the game must neither open for writing nor
// move.
inline void writeAnotherProgramsDatabase(const std::string& file) {
    alter(file, "CREATE TABLE settings (name TEXT, value TEXT); INSERT INTO settings VALUES ('theme', 'dark')");
}

// Commits, and leaves the commit in the database's log, as a program killed before it folds its log back does.
inline void commitToLog(const std::string& file, const std::string& sql) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    const std::string all = "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; " + sql;
    EXPECT_EQ(sqlite3_exec(database, all.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
}

// Another program's database, killed in the middle of a transaction that has grown it: its journal is hot, and whoever
// opens it for writing rolls the transaction back inside it.
inline void plantDatabaseWithJournalToRollBack(const std::string& file) {
    const pid_t child = fork();
    if (child == 0) {
        sqlite3* database = nullptr;
        sqlite3_open(file.c_str(), &database);
        sqlite3_exec(database,
                     "CREATE TABLE notes (body BLOB); INSERT INTO notes VALUES (randomblob(40000)); "
                     "PRAGMA cache_size = 2; BEGIN; INSERT INTO notes VALUES (randomblob(120000))",
                     nullptr, nullptr, nullptr);
        _exit(0);
    }
    waitpid(child, nullptr, 0);
}
