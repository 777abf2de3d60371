/*
 * Resolves asset names to paths and replaces files whole by renaming a finished draft over them.
 * Relative names go through find(), which remembers hits and misses alike until the root or the
 * search paths change; one mutex guards that state, and the static file operations use none of it.
 * A write runs in a fixed order: a free draft name, a record of it, the bytes, a sync, the rename,
 * and then the record is ended.
 */
#include "Engine/storage/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "Engine/core/Log.h"
#include "Engine/storage/FileDescriptor.h"
#include "Engine/storage/UnfinishedWrites.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

constexpr std::string_view kDraftEnding = ".writing";

bool isAbsolute(const std::string& path) { return path.starts_with('/'); }

// stat() follows links, so a link to a file counts as that file, while a folder or a device does
// not.
bool isRegularFile(const std::string& path) {
    struct stat status;
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// Joining the empty path adds the closing slash, and normalising then drops the dots: with "/home"
// as the working directory, "assets/../data" becomes "/home/data/".
std::string absoluteFolder(const std::string& folder) {
    std::error_code error;
    return (fs::absolute(folder, error) / "").lexically_normal();
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    static FileUtils instance;
    return &instance;
}

// The remembered paths were built from the old root, so they are dropped under the same lock that
// changes it.
void FileUtils::setAssetRoot(const std::string& folder) {
    const std::lock_guard lock(mutex);
    assetRoot = absoluteFolder(folder);
    lookups.clear();
}

void FileUtils::setWritablePath(const std::string& folder) {
    const std::lock_guard lock(mutex);
    writablePath = absoluteFolder(folder);
    if (!createDirectory(writablePath)) logError("Cannot create the data folder {}", writablePath);
}

std::string FileUtils::getWritablePath() const {
    const std::lock_guard lock(mutex);
    return writablePath;
}

void FileUtils::setSearchPaths(std::vector<std::string> paths) {
    const std::lock_guard lock(mutex);
    searchPaths = std::move(paths);
    lookups.clear();
}

void FileUtils::addSearchPath(std::string path) {
    const std::lock_guard lock(mutex);
    searchPaths.push_back(std::move(path));
    lookups.clear();
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    const std::lock_guard lock(mutex);
    return searchPaths;
}

// An absolute path is checked on disk at each call, so a file written since the last one is seen.
// A relative name is looked up once.
std::string FileUtils::find(const std::string& name) {
    if (isAbsolute(name)) return isRegularFile(name) ? name : "";

    const std::lock_guard lock(mutex);
    // The new entry starts as an empty path, so a search that finds nothing leaves the miss
    // remembered. A known name skips the loop and the disk.
    const auto [lookup, isNew] = lookups.try_emplace(name);
    // The loop goes one step past the search paths, with an empty folder for the root itself. With
    // root "/game/" and paths "hd" and "sd", "a.png" is tried as "/game/hd/a.png",
    // "/game/sd/a.png" and "/game/a.png".
    for (size_t i = 0; isNew && i <= searchPaths.size(); ++i) {
        const std::string folder = i < searchPaths.size() ? searchPaths[i] : "";
        const std::string path = (fs::path(assetRoot) / folder / name).lexically_normal();
        if (isRegularFile(path)) return lookup->second = path;
    }
    return lookup->second;
}

// find() takes the mutex itself and has let it go on return. The mutex is not recursive, so it may
// be locked here only afterwards.
std::string FileUtils::fullPathForFilename(const std::string& name) {
    std::string path = find(name);
    if (path.empty() && !name.empty() && !isAbsolute(name)) {
        const std::lock_guard lock(mutex);
        missing.insert(name);
    }
    return path;
}

bool FileUtils::isFileExist(const std::string& name) { return !find(name).empty(); }

std::vector<std::string> FileUtils::getMissingFiles() const {
    const std::lock_guard lock(mutex);
    return {missing.begin(), missing.end()};
}

std::optional<std::string> FileUtils::readFile(const std::string& name, std::size_t mostBytes) {
    const FileDescriptor file(fullPathForFilename(name), O_RDONLY);
    struct stat status;
    // The size is asked of the open descriptor, not of the path, so it belongs to the very file
    // that is read. A name that was not found is an empty path, which fails to open.
    if (!file || fstat(file.get(), &status) != 0) return std::nullopt;
    if (static_cast<std::uintmax_t>(status.st_size) > mostBytes) {
        logError("{}: a file of {} bytes is larger than any that belongs here", name, status.st_size);
        return std::nullopt;
    }

    std::string bytes(status.st_size, '\0');
    for (size_t filled = 0; filled < bytes.size();) {
        const ssize_t count = read(file.get(), bytes.data() + filled, bytes.size() - filled);
        if (count > 0) {
            filled += count;
        } else if (count == 0 || errno != EINTR) {
            // The file ended before its stated size, or reading failed. Giving nothing keeps the
            // zeros that still fill the rest of the buffer from passing for content.
            return std::nullopt;
        }
    }
    return bytes;
}

// For "a.plist", number 0 gives "a.plist.writing", 1 gives "a.plist.writing-2" and 3 gives
// "a.plist.writing-4".
std::string FileUtils::draftPath(const std::string& path, int number) {
    return path + std::string(kDraftEnding) + (number == 0 ? "" : "-" + std::to_string(number + 1));
}

// The draft is always a new file, at the first of its names where nothing stands: whatever is at the others, a link
// planted there or a file of the player's, is none of the game's, and is neither written through nor removed. The
// record names the draft before it is made, so that the next start removes it if this run is stopped.
bool FileUtils::writeFile(const std::string& path, std::string_view bytes) {
    UnfinishedWrites* const record = UnfinishedWrites::getInstance();
    // Starting from EEXIST lets the loop begin, and the value still stands at the end if every
    // name was taken.
    int error = EEXIST;
    for (int number = 0; number < kDraftNames && error == EEXIST; ++number) {
        const std::string draft = draftPath(path, number);
        struct stat status {};
        // lstat() does not follow links, so even a link that leads nowhere counts as something
        // standing there.
        if (lstat(draft.c_str(), &status) == 0) continue;
        record->begin(UnfinishedWrites::kDraft, draft);
        // O_EXCL covers the moment since the check above: if something has appeared at the name,
        // the open fails with EEXIST and the next name is tried. Any other error ends the loop.
        const FileDescriptor file(draft, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
        if (!file) {
            error = errno;
            record->end(UnfinishedWrites::kDraft, draft);
            continue;
        }
        // The bytes must be on the disk before the rename, or a power cut could leave the file's
        // name on incomplete content. A failed step skips those after it, so the old file stays.
        const bool written =
            writeAll(file.get(), bytes) && fsync(file.get()) == 0 && rename(draft.c_str(), path.c_str()) == 0;
        // Kept at once, since unlink() and the record may change errno before it is logged.
        error = errno;
        if (!written) unlink(draft.c_str());
        record->end(UnfinishedWrites::kDraft, draft);
        if (!written) break;
        // The new name outlasts a power cut only once its folder is synced.
        if (const FileDescriptor folder(fs::path(path).parent_path(), O_RDONLY | O_DIRECTORY); folder)
            fsync(folder.get());
        return true;
    }
    logError("Cannot write {}: {}", path,
             error == EEXIST ? "other things stand at every name of its draft" : std::strerror(error));
    return false;
}

bool FileUtils::removeFile(const std::string& path) { return unlink(path.c_str()) == 0; }

bool FileUtils::isForbidden(const std::string& path) {
    const auto isPermission = [](int cause) { return cause == EACCES || cause == EPERM; };
    struct stat status;
    // stat() needs no right to read the file itself, so a refusal here comes from a folder on the
    // way. A missing file gives false.
    if (stat(path.c_str(), &status) != 0) return isPermission(errno);
    if (!S_ISREG(status.st_mode)) return false;
    const FileDescriptor file(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    return !file && isPermission(errno);
}

std::optional<std::string> FileUtils::setAside(const std::string& path) {
    // Counts up from 1, so earlier files set aside are kept: with "a.db.damaged-1" there, the next
    // becomes "a.db.damaged-2".
    for (int number = 1;; ++number) {
        std::string aside = path + std::string(kSetAsideMark) + std::to_string(number);
        if (access(aside.c_str(), F_OK) == 0) continue;
        if (rename(path.c_str(), aside.c_str()) != 0) return std::nullopt;
        return aside;
    }
}

bool FileUtils::isDirectoryExist(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

// The error is not looked at, as the answer comes from what stands at the path afterwards. A
// folder that was there already is a success.
bool FileUtils::createDirectory(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    return isDirectoryExist(path);
}

}  // namespace engine
