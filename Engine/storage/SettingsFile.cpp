#include "Engine/storage/SettingsFile.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Engine/core/Log.h"
#include "Engine/storage/FileUtils.h"

namespace engine {
namespace {

// Exactly as the file keeps it. A file that holds anything else was changed by another program, and may refuse the
// game's writes or hold rows that the game never wrote.
constexpr const char* kTable = "CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT) WITHOUT ROWID";

// The files that SQLite may open beside a copy: its journal, its log and the log's index.
constexpr const char* kSideEndings[] = {"-journal", "-wal", "-shm"};

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Statement prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, &sqlite3_finalize};
}

bool nextRow(const Statement& statement) { return statement && sqlite3_step(statement.get()) == SQLITE_ROW; }

std::string column(const Statement& statement, int index) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), index));
    return text ? std::string(text, sqlite3_column_bytes(statement.get(), index)) : "";
}

// Runs a statement that takes a key and, if it has a second parameter, a value.
bool runWith(const Statement& statement, const std::string& key, const std::string& value = "") {
    if (!statement) return false;
    sqlite3_reset(statement.get());
    sqlite3_bind_text(statement.get(), 1, key.data(), key.size(), SQLITE_STATIC);
    if (sqlite3_bind_parameter_count(statement.get()) > 1) {
        sqlite3_bind_text(statement.get(), 2, value.data(), value.size(), SQLITE_STATIC);
    }
    return sqlite3_step(statement.get()) == SQLITE_DONE;
}

std::string fileUri(const std::string& path) {
    std::string uri = "file:";
    for (const char c : path) uri += c == '%' || c == '?' || c == '#' ? fmt::format("%{:02X}", int{c}) : std::string{c};
    return uri;
}

// A garbled table definition shows as a plain error.
bool isDamage(int result) { return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR; }

}  // namespace

void SettingsFile::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }

std::size_t SettingsFile::getLongestPath() {
    const sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
    return files ? files->mxPathname - std::strlen("-journal") : 0;
}

// Opened as a file that nothing changes, SQLite neither writes nor locks it, nor rolls back a journal beside it. Only
// the file itself is read, so a copy whose first commit is still in its log is not known for the game's.
bool SettingsFile::isOwnStore(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size == 0) return false;
    sqlite3* opened = nullptr;
    const std::string uri = fileUri(path) + "?mode=ro&immutable=1";
    const int result = sqlite3_open_v2(uri.c_str(), &opened, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    const std::unique_ptr<sqlite3, Closer> database(opened);
    if (result != SQLITE_OK) return false;
    const Statement version = prepare(opened, "PRAGMA user_version");
    const Statement schema = prepare(opened, "SELECT count(*), group_concat(sql) FROM sqlite_schema");
    if (!nextRow(version) || !nextRow(schema)) return false;
    const int revision = sqlite3_column_int(version.get(), 0);
    return revision >= 1 && revision <= kLastRevision && sqlite3_column_int(schema.get(), 0) == 1 &&
           column(schema, 1) == kTable;
}

SettingsFile::SettingsFile(std::string path) : path(std::move(path)) {
    if (isDamage(load())) setAside();
}

// Where the player made the store a link, the files beside it lie beside the file that the link leads to.
std::string SettingsFile::sidePath(const char* ending) const {
    char resolved[PATH_MAX];
    return (realpath(path.c_str(), resolved) ? std::string(resolved) : path) + ending;
}

// SQLite can neither read nor replace a side file that is a folder, a link or a device, and would refuse every write;
// on a pipe, its open would wait for ever. lstat() looks without opening anything. False if one is left in the way.
bool SettingsFile::moveAsideSideFilesInTheWay() {
    bool clear = true;
    for (const char* ending : kSideEndings) {
        const std::string side = sidePath(ending);
        struct stat status {};
        if (lstat(side.c_str(), &status) != 0 || S_ISREG(status.st_mode)) continue;
        const auto aside = FileUtils::setAside(side);
        logError("{} is no file of the saved game and {}", side,
                 aside ? "was moved to " + *aside : "cannot be moved aside");
        if (aside) {
            movedAside.push_back(*aside);
        } else {
            clear = false;
        }
    }
    return clear;
}

bool SettingsFile::findForbidden() {
    std::vector<std::string> files{path};
    for (const char* ending : kSideEndings) files.push_back(sidePath(ending));
    const auto found = std::ranges::find_if(files, &FileUtils::isForbidden);
    forbidden = found != files.end() ? *found : "";
    return !forbidden.empty();
}

bool SettingsFile::hasMoved() const {
    int moved = 0;
    return database && sqlite3_file_control(database.get(), "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK &&
           moved != 0;
}

int SettingsFile::load() {
    database.reset();
    values.clear();
    revision = 0;
    empty = false;
    known = false;
    if (!moveAsideSideFilesInTheWay()) {
        error = path + ": something that is no file stands beside it";
        return SQLITE_CANTOPEN;
    }
    // Such a file is no damage: it is left as it is, and what it holds is back once its permissions allow reading.
    if (findForbidden()) {
        error = forbidden + ": its permissions do not let the game read it";
        return SQLITE_PERM;
    }
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        // A missing file is known to hold nothing; one that cannot be looked at may hold anything.
        if (errno == ENOENT) {
            known = true;
            return SQLITE_OK;
        }
        error = path + ": " + std::strerror(errno);
        return SQLITE_CANTOPEN;
    }
    if (!S_ISREG(status.st_mode)) {
        error = path + ": not a file";
        return SQLITE_NOTADB;
    }

    // Where nothing can be written, the file is read without locks, and without its log if it has none.
    const bool hasLog = FileUtils::getInstance()->isFileExist(sidePath("-wal"));
    int result = SQLITE_OK;
    for (const char* options : {"mode=rw", hasLog ? "mode=ro&vfs=unix-none" : "mode=ro&immutable=1"}) {
        result = connect(options);
        if (result == SQLITE_OK) result = read();
        if (result == SQLITE_OK) break;

        // A file that could not be read must not be written either.
        error = path + ": " + sqlite3_errstr(result);
        database.reset();
        values.clear();
        revision = 0;
        if (isDamage(result)) break;
    }
    known = result == SQLITE_OK;
    empty = known && revision == 0 && status.st_size == 0;
    return result;
}

int SettingsFile::connect(const std::string& options) {
    sqlite3* opened = nullptr;
    const std::string uri = fileUri(path) + '?' + options;
    const int result =
        sqlite3_open_v2(uri.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
    database.reset(opened);
    if (result != SQLITE_OK) return result;

    // Closing would fold the log into the file, which must not happen to a damaged one.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Exclusive locking needs no shared-memory file, which a full disk has no room for.
    return sqlite3_exec(opened, "PRAGMA locking_mode = EXCLUSIVE; PRAGMA synchronous = NORMAL", nullptr, nullptr,
                        nullptr);
}

int SettingsFile::read() {
    sqlite3* const db = database.get();
    const Statement check = prepare(db, "PRAGMA integrity_check(1)");
    if (!nextRow(check)) return sqlite3_errcode(db);
    if (column(check, 0) != "ok") return SQLITE_CORRUPT;

    const Statement version = prepare(db, "PRAGMA user_version");
    if (!nextRow(version)) return sqlite3_errcode(db);
    revision = sqlite3_column_int(version.get(), 0);

    const Statement schema = prepare(db, "SELECT count(*), group_concat(sql) FROM sqlite_schema");
    if (!nextRow(schema)) return sqlite3_errcode(db);
    const int tables = sqlite3_column_int(schema.get(), 0);
    if (tables != 0 || revision != 0) {
        if (revision < 1 || revision > kLastRevision || tables != 1 || column(schema, 1) != kTable)
            return SQLITE_CORRUPT;
        const Statement rows = prepare(db, "SELECT key, value FROM settings");
        while (nextRow(rows)) values[column(rows, 0)] = column(rows, 1);
        if (sqlite3_errcode(db) != SQLITE_DONE) return sqlite3_errcode(db);
    }
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return SQLITE_OK;
}

void SettingsFile::setAside() {
    damaged = true;
    const auto aside = FileUtils::setAside(path);
    logError("{} is damaged and {}", path, aside ? "was moved to " + *aside : "cannot be moved aside");
    if (!aside) return;
    std::rename((path + "-wal").c_str(), (*aside + "-wal").c_str());
    load();
}

bool SettingsFile::run(const std::string& sql) {
    return sqlite3_exec(database.get(), sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool SettingsFile::reopen() {
    if (!known) return false;
    const Values heldValues = values;
    const int heldRevision = revision;
    load();
    if (known && (revision != heldRevision || values != heldValues)) {
        error = path + ": changed by another program";
        known = false;
    }
    if (!known) {
        database.reset();
        return false;
    }
    if (database) return true;

    // There was no file: this write makes it, and it may be folded together with its log as any good one is.
    if (connect("mode=rwc") == SQLITE_OK) {
        sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        return true;
    }
    error = path + ": " + sqlite3_errmsg(database.get());
    database.reset();
    return false;
}

bool SettingsFile::write(const Values& newValues, int newRevision) {
    // What is at the path now is read afresh: nothing, where the file was removed, so that all of it is written anew.
    if (hasMoved()) {
        logError("{} was removed or moved while the game ran", path);
        // Closing would remove the log at the path, which may be another file's by now.
        sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        database.reset();
        values.clear();
        revision = 0;
    }
    if ((!database || sqlite3_db_readonly(database.get(), "main") != 0) && !reopen()) return false;

    const std::string begin = revision != 0 ? "BEGIN" : fmt::format("PRAGMA journal_mode = WAL; BEGIN; {}", kTable);
    if (!run(begin) || !writeDifferences(newValues) ||
        !run(fmt::format("PRAGMA user_version = {}; COMMIT", newRevision))) {
        error = path + ": " + sqlite3_errmsg(database.get());
        run("ROLLBACK");
        return false;
    }
    values = newValues;
    revision = newRevision;
    // With the log folded back at once, it holds no more than one commit. A checkpoint that fails, on a full disk,
    // leaves the commit in the log, and the next one tries again.
    sqlite3_wal_checkpoint_v2(database.get(), "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    return true;
}

bool SettingsFile::writeDifferences(const Values& newValues) {
    const Statement replace = prepare(database.get(), "REPLACE INTO settings VALUES (?, ?)");
    for (const auto& [key, value] : newValues) {
        const auto held = values.find(key);
        if ((held == values.end() || held->second != value) && !runWith(replace, key, value)) return false;
    }
    const Statement remove = prepare(database.get(), "DELETE FROM settings WHERE key = ?");
    for (const auto& [key, value] : values) {
        if (!newValues.contains(key) && !runWith(remove, key)) return false;
    }
    return true;
}

}  // namespace engine
