#include "Engine/storage/DataFolder.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "Engine/core/Log.h"
#include "Engine/storage/FileUtils.h"
#include "Engine/storage/SettingsFile.h"
#include "Engine/storage/UnfinishedWrites.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

// The names of the saved game's two copies, as Settings keeps them.
constexpr const char* kCopies[] = {"settings.db", "settings-spare.db"};

// A folder that holds nothing else is free for the game, and one that holds only what lies at the names of the saved
// game's copies, or beside them, is left for the saved game to judge, which reads before it writes: a copy of an
// earlier start may be damaged past knowing. Another program's database at a copy's name is another's file all the
// same.
enum class Kind { Missing, NoFolder, NothingElse, Own, Other };

// A copy, one set aside, or a file that SQLite keeps beside either.
bool isBesideACopy(std::string_view name) {
    for (const std::string_view copy : kCopies) {
        if (!name.starts_with(copy)) continue;
        std::string_view rest = name.substr(copy.size());
        if (rest.starts_with(FileUtils::kSetAsideMark)) {
            rest.remove_prefix(FileUtils::kSetAsideMark.size());
            const std::size_t digits = std::min(rest.find_first_not_of("0123456789"), rest.size());
            if (digits == 0) continue;
            rest.remove_prefix(digits);
        }
        if (rest.empty() || rest == "-journal" || rest == "-wal" || rest == "-shm") return true;
    }
    return false;
}

// Another program's database at the very name of one of the copies.
bool isAnotherProgramsCopy(const fs::path& path) {
    return std::ranges::find(kCopies, path.filename().string()) != std::end(kCopies) &&
           SettingsFile::isAnotherProgramsFile(path);
}

Kind kindOf(const std::string& folder) {
    std::error_code error;
    const fs::file_status status = fs::status(folder, error);
    if (status.type() == fs::file_type::not_found) return Kind::Missing;
    if (!fs::is_directory(status)) return Kind::NoFolder;
    if (DataFolder::isOwn(folder)) return Kind::Own;
    // A folder that cannot be listed cannot be used either, which opening it tells.
    fs::directory_iterator entries(folder, error);
    if (error) return Kind::NoFolder;
    for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
        const std::string name = entries->path().filename().string();
        if (!isBesideACopy(name) || isAnotherProgramsCopy(entries->path())) return Kind::Other;
    }
    return error ? Kind::NoFolder : Kind::NothingElse;
}

}  // namespace

// A record of the game's writes with no copy of its own beside it, where another program's database stands at a
// copy's name, is no sign that the game may write there: it could save nothing of its own.
bool DataFolder::isOwn(const std::string& folder) {
    const fs::path path(folder);
    for (const char* copy : kCopies)
        if (SettingsFile::isOwnStore(path / copy)) return true;
    for (const char* copy : kCopies)
        if (isAnotherProgramsCopy(path / copy)) return false;
    return UnfinishedWrites::isRecord(path / UnfinishedWrites::kFileName);
}

std::optional<std::string> DataFolder::choose(const std::string& named) {
    switch (kindOf(named)) {
        case Kind::Missing: FileUtils::createDirectory(named); return named;
        case Kind::NoFolder:
        case Kind::NothingElse:
        case Kind::Own: return named;
        case Kind::Other: break;
    }
    const std::string own = (fs::path(named) / kOwnFolder).string();
    switch (kindOf(own)) {
        case Kind::Missing:
            logInfo("{} holds files that are not the game's, so it keeps its own in {}", named, own);
            FileUtils::createDirectory(own);
            return own;
        case Kind::NothingElse:
        case Kind::Own: return own;
        case Kind::NoFolder:
        case Kind::Other: break;
    }
    logError("The data folder {} holds files that are not the game's, and so does {}, so neither is used", named, own);
    return std::nullopt;
}

}  // namespace engine
