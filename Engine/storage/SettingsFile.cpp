#include "Engine/storage/SettingsFile.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string_view>

#include "Engine/core/Log.h"
#include "Engine/storage/FileDescriptor.h"
#include "Engine/storage/FileUtils.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Exactly as the file keeps it. A later version that adds a column keeps the text around it, which marks the copies
// of the versions before the mark.
constexpr const char* kTable = "CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT) WITHOUT ROWID";
constexpr std::string_view kTableStart = "CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT";
constexpr std::string_view kTableEnd = ") WITHOUT ROWID";

// The files that SQLite may open beside a copy: its journal, its log and the log's index.
constexpr const char* kSideEndings[] = {"-journal", "-wal", "-shm"};

// What a copy that is being set aside is called until its side files are beside it.
constexpr std::string_view kMovingEnding = ".moving";

// SQLite's file header.
constexpr std::size_t kHeaderSize = 100;
constexpr std::string_view kMagic{"SQLite format 3\0", 16};
constexpr std::size_t kWriteVersionAt = 18;
constexpr std::size_t kApplicationIdAt = 68;
constexpr char kWithLog = 2;
constexpr std::uint32_t kFormatBits = 0xFF;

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

bool isThere(const std::string& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0;
}

bool isRegularFile(const std::string& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::string sideOf(const std::string& path, const char* ending) {
    char resolved[PATH_MAX];
    return (realpath(path.c_str(), resolved) ? std::string(resolved) : path) + ending;
}

// Moves aside each file beside the copy that is in the way, saying why, and notes where it went. False if one is left.
bool moveAsideBeside(const std::string& path, bool (*inTheWay)(const struct stat&), const char* why,
                     std::vector<std::string>& movedAside) {
    bool clear = true;
    for (const char* ending : kSideEndings) {
        const std::string side = sideOf(path, ending);
        struct stat status {};
        if (lstat(side.c_str(), &status) != 0 || !inTheWay(status)) continue;
        const auto aside = FileUtils::setAside(side);
        logError("{} {} and {}", side, why, aside ? "was moved to " + *aside : "cannot be moved aside");
        if (aside) {
            movedAside.push_back(*aside);
        } else {
            clear = false;
        }
    }
    return clear;
}

bool sameText(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return std::toupper(x) == std::toupper(y); });
}

// Whether the game can write a row of a key and a value into the table, and change a value, and nothing else happens:
// every other column fills itself, no index keeps two keys from one value, and no trigger acts on a write.
bool takesRowsOfTheGame(sqlite3* database) {
    bool hasKey = false, hasValue = false;
    const Statement columns = prepare(database, "PRAGMA table_xinfo(settings)");
    while (nextRow(columns)) {
        const std::string name = column(columns, 1), type = column(columns, 2);
        const bool filled = sqlite3_column_int(columns.get(), 3) == 0 ||
                            sqlite3_column_type(columns.get(), 4) != SQLITE_NULL ||
                            sqlite3_column_int(columns.get(), 6) != 0;
        const int key = sqlite3_column_int(columns.get(), 5);
        if (name == "key" && sameText(type, "TEXT") && key == 1) {
            hasKey = true;
        } else if (name == "value" && sameText(type, "TEXT") && key == 0) {
            hasValue = true;
        } else if (key != 0 || !filled) {
            return false;
        }
    }
    const Statement indexes = prepare(database, "PRAGMA index_list(settings)");
    while (nextRow(indexes))
        if (sqlite3_column_int(indexes.get(), 2) != 0 && column(indexes, 3) != "pk") return false;
    const Statement triggers =
        prepare(database, "SELECT 1 FROM sqlite_schema WHERE type = 'trigger' AND tbl_name = 'settings'");
    return hasKey && hasValue && !nextRow(triggers);
}

}  // namespace

void SettingsFile::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }

std::size_t SettingsFile::getLongestPath() {
    const sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
    return files ? files->mxPathname - std::strlen("-journal") : 0;
}

SettingsFile::SettingsFile(std::string path) : path(std::move(path)) {
    if (isDamage(load())) setAside();
}

bool SettingsFile::isOwnStore(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
    const Kind kind = judge(path).kind;
    return kind == Kind::Own || kind == Kind::Newer;
}

bool SettingsFile::isAnotherProgramsFile(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && judge(path).kind == Kind::Foreign;
}

// Nothing is written, and no file is opened for writing. The header tells another program's file without SQLite.
SettingsFile::Judgement SettingsFile::judge(const std::string& path) {
    std::string header(kHeaderSize, '\0');
    {
        const FileDescriptor file(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
        if (!file) return {Kind::Unreadable, SQLITE_CANTOPEN};
        const ssize_t count = pread(file.get(), header.data(), header.size(), 0);
        if (count == 0) return {Kind::Blank};
        if (count != static_cast<ssize_t>(kHeaderSize) || !header.starts_with(kMagic))
            return {Kind::Damaged, SQLITE_NOTADB};
    }
    std::uint32_t id = 0;
    for (std::size_t at = kApplicationIdAt; at < kApplicationIdAt + 4; ++at) id = id << 8 | std::uint8_t(header[at]);
    const bool marked = (id & ~kFormatBits) == kMark;
    // No version of the game kept a copy without a write-ahead log. Another program's may have a journal to roll back,
    // which must not be done to it.
    if (!marked && (id != 0 || header[kWriteVersionAt] != kWithLog)) return {Kind::Foreign};

    // With its log, the file is read without locks; without, as it stands, which opens nothing beside it. Neither
    // writes anything.
    const bool sidesAreFiles = std::ranges::all_of(kSideEndings, [&](const char* ending) {
        return !isThere(sideOf(path, ending)) || isRegularFile(sideOf(path, ending));
    });
    Connection connection;
    int result = connectTo(
        path, sidesAreFiles && isRegularFile(sideOf(path, "-wal")) ? "mode=ro&vfs=unix-none" : "mode=ro&immutable=1",
        connection);
    sqlite3* const db = connection.get();
    const Statement version = prepare(db, "PRAGMA user_version");
    const Statement objects = prepare(db, "SELECT count(*) FROM sqlite_schema");
    const Statement table = prepare(db, "SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = 'settings'");
    if (result == SQLITE_OK && (!nextRow(version) || !nextRow(objects))) result = sqlite3_errcode(db);
    const bool hasTable = result == SQLITE_OK && nextRow(table);
    if (result == SQLITE_OK && !hasTable && sqlite3_errcode(db) != SQLITE_DONE) result = sqlite3_errcode(db);
    if (result != SQLITE_OK) return {isDamage(result) ? Kind::Damaged : Kind::Unreadable, result, marked};
    const int revision = sqlite3_column_int(version.get(), 0);
    const std::string sql = hasTable ? column(table, 0) : "";
    const bool ofEarlierVersions = sql.starts_with(kTableStart) && sql.ends_with(kTableEnd);

    // What the first write leaves when it is cut short.
    if (sqlite3_column_int(objects.get(), 0) == 0 && revision == 0) return {Kind::Blank, SQLITE_OK, marked};
    if (!marked && !ofEarlierVersions) return {Kind::Foreign};
    if ((id & kFormatBits) > kFormat || !hasTable || !takesRowsOfTheGame(db)) return {Kind::Newer, SQLITE_OK, marked};
    if (revision < 1 || revision > kLastRevision) return {Kind::Damaged, SQLITE_CORRUPT, marked};
    return {Kind::Own, SQLITE_OK, marked};
}

// Where the player made the store a link, the files beside it lie beside the file that the link leads to.
std::string SettingsFile::sidePath(const char* ending) const { return sideOf(path, ending); }

// SQLite can neither read nor replace a side file that is a folder, a link or a device, and would refuse every write;
// on a pipe, its open would wait for ever. lstat() looks without opening anything. False if one is left in the way.
bool SettingsFile::moveAsideSideFilesInTheWay() {
    return moveAsideBeside(
        path, [](const struct stat& status) { return !S_ISREG(status.st_mode); }, "is no file of the saved game",
        movedAside);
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
    missing = false;
    known = false;
    owner = Owner::Game;
    marked = false;
    finishSettingAside();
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
        missing = errno == ENOENT;
        if (missing && setAsideLoneSideFiles()) {
            known = true;
            return SQLITE_OK;
        }
        error = path + ": " + (errno == ENOENT ? "what stands beside it cannot be moved aside" : std::strerror(errno));
        return SQLITE_CANTOPEN;
    }
    if (!S_ISREG(status.st_mode)) {
        error = path + ": not a file";
        return SQLITE_NOTADB;
    }

    const Judgement judgement = judge(path);
    marked = judgement.marked;
    switch (judgement.kind) {
        case Kind::Newer:
            owner = Owner::NewerGame;
            error = path + ": written by a newer version of the game, which this one does not read";
            return SQLITE_READONLY;
        case Kind::Foreign:
            owner = Owner::OtherProgram;
            error = path + ": another program's file, or one that holds no settings of the game";
            return SQLITE_READONLY;
        case Kind::Damaged:
        case Kind::Unreadable: error = path + ": " + sqlite3_errstr(judgement.result); return judgement.result;
        case Kind::Blank:
        case Kind::Own: break;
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

int SettingsFile::connectTo(const std::string& path, const std::string& options, Connection& connection) {
    sqlite3* opened = nullptr;
    const std::string uri = fileUri(path) + '?' + options;
    const int result =
        sqlite3_open_v2(uri.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
    connection.reset(opened);
    if (result != SQLITE_OK) return result;

    // Closing would fold the log into the file, which must not happen to a damaged one.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Exclusive locking needs no shared-memory file, which a full disk has no room for.
    return sqlite3_exec(opened, "PRAGMA locking_mode = EXCLUSIVE; PRAGMA synchronous = NORMAL", nullptr, nullptr,
                        nullptr);
}

int SettingsFile::connect(const std::string& options) { return connectTo(path, options, database); }

// What the file is was judged before: here it is read whole.
int SettingsFile::read() {
    sqlite3* const db = database.get();
    const Statement check = prepare(db, "PRAGMA integrity_check(1)");
    if (!nextRow(check)) return sqlite3_errcode(db);
    if (column(check, 0) != "ok") return SQLITE_CORRUPT;

    const Statement version = prepare(db, "PRAGMA user_version");
    if (!nextRow(version)) return sqlite3_errcode(db);
    revision = sqlite3_column_int(version.get(), 0);

    if (revision != 0) {
        const Statement rows = prepare(db, "SELECT key, value FROM settings");
        while (nextRow(rows)) values[column(rows, 0)] = column(rows, 1);
        if (sqlite3_errcode(db) != SQLITE_DONE) return sqlite3_errcode(db);
    }
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return SQLITE_OK;
}

// What follows the copy's own rename: the files beside it go beside it, and it takes its new name.
std::vector<SettingsFile::Rename> SettingsFile::renamesAfterTheCopy(const std::string& aside) const {
    std::vector<Rename> renames;
    for (const char* ending : kSideEndings)
        if (isThere(sidePath(ending))) renames.push_back({sidePath(ending), aside + ending});
    renames.push_back({aside + std::string(kMovingEnding), aside});
    return renames;
}

std::vector<SettingsFile::Rename> SettingsFile::planSettingAside() const {
    for (int number = 1;; ++number) {
        const std::string aside = path + std::string(FileUtils::kSetAsideMark) + std::to_string(number);
        const std::string moving = aside + std::string(kMovingEnding);
        if (isThere(aside) || isThere(moving) ||
            std::ranges::any_of(kSideEndings, [&](const char* ending) { return isThere(aside + ending); }))
            continue;
        std::vector<Rename> renames{{path, moving}};
        std::ranges::copy(renamesAfterTheCopy(aside), std::back_inserter(renames));
        return renames;
    }
}

// A rename that fails leaves the rest to the next start, which tries them again.
void SettingsFile::setAside() {
    damaged = true;
    const std::vector<Rename> renames = planSettingAside();
    const std::string& aside = renames.back().to;
    const bool moved = std::ranges::all_of(
        renames, [](const Rename& step) { return std::rename(step.from.c_str(), step.to.c_str()) == 0; });
    logError("{} is damaged and {}", path, moved ? "was moved to " + aside : "cannot be moved aside whole");
    if (!moved) return;
    // The new names outlast a power cut only once their folder is synced.
    if (const FileDescriptor folder(fs::path(path).parent_path(), O_RDONLY | O_DIRECTORY); folder) fsync(folder.get());
    load();
}

void SettingsFile::finishSettingAside() {
    const fs::path file(path);
    const std::string start = file.filename().string() + std::string(FileUtils::kSetAsideMark);
    std::vector<std::string> cutShort;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(file.parent_path(), error)) {
        const std::string name = entry.path().filename();
        if (!name.starts_with(start) || !name.ends_with(kMovingEnding)) continue;
        const std::string_view number =
            std::string_view(name).substr(start.size(), name.size() - start.size() - kMovingEnding.size());
        if (!number.empty() && std::ranges::all_of(number, [](char c) { return std::isdigit(c) != 0; }))
            cutShort.push_back(entry.path().string().substr(0, entry.path().string().size() - kMovingEnding.size()));
    }
    for (const std::string& aside : cutShort) {
        std::vector<Rename> renames = renamesAfterTheCopy(aside);
        // Files beside a store that stands at the name by now are its own.
        if (isThere(path)) renames.erase(renames.begin(), renames.end() - 1);
        bool moved = true;
        for (const auto& [from, to] : renames)
            moved = moved && !isThere(to) && std::rename(from.c_str(), to.c_str()) == 0;
        damaged = true;
        logError("Setting {} aside to {} was cut short, and {}", path, aside,
                 moved ? "is finished" : "cannot be finished");
    }
}

// Without its store, SQLite would remove what stands beside it once the store is made again, though it may be the
// last commits of a store that the player moved.
bool SettingsFile::setAsideLoneSideFiles() {
    return moveAsideBeside(
        path, [](const struct stat& status) { return status.st_size != 0; }, "stands without its store", movedAside);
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

    if (!run(beginning()) || !writeDifferences(newValues) ||
        !run(fmt::format("PRAGMA user_version = {}; COMMIT", newRevision))) {
        error = path + ": " + sqlite3_errmsg(database.get());
        run("ROLLBACK");
        return false;
    }
    values = newValues;
    revision = newRevision;
    marked = true;
    foldBackLargeLog();
    return true;
}

// A copy of an earlier version is marked as the game's with the first commit.
std::string SettingsFile::beginning() const {
    std::string sql = revision != 0 ? "BEGIN" : fmt::format("PRAGMA journal_mode = WAL; BEGIN; {}", kTable);
    if (!marked) sql += fmt::format("; PRAGMA application_id = {}", kMark | kFormat);
    return sql;
}

// A commit appends to the log without a sync, and survives a kill all the same. Folding the log back into the file
// syncs both, so it waits until the log has grown larger than the file, or than a few commits to a small file: the copy
// needs no more than twice its own room on the disk, or that much beside it, and a save seldom syncs. A checkpoint that
// fails, on a full disk, leaves the log as it was, and the next commit tries again.
void SettingsFile::foldBackLargeLog() {
    constexpr off_t kSmallLogBytes = 16 << 10;
    struct stat file {};
    struct stat log {};
    if (stat(path.c_str(), &file) != 0 || stat(sidePath("-wal").c_str(), &log) != 0 ||
        log.st_size <= std::max(file.st_size, kSmallLogBytes)) {
        return;
    }
    sqlite3_wal_checkpoint_v2(database.get(), "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

// What a later version keeps in a row beside its value stays as it is.
bool SettingsFile::writeDifferences(const Values& newValues) {
    const Statement replace = prepare(database.get(),
                                      "INSERT INTO settings (key, value) VALUES (?, ?) "
                                      "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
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
