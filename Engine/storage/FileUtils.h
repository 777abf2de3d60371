#pragma once

#include <cstddef>
#include <limits>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// Finds the game's files and writes the player's. A relative name is an asset: it is looked for under each search
// path in turn, then directly under the asset root. An absolute path is taken as it stands. Safe on any thread.
class FileUtils {
public:
    static FileUtils* getInstance();

    void setAssetRoot(const std::string& folder);

    // Creates the folder if need be.
    void setWritablePath(const std::string& folder);
    // Absolute, ending with "/".
    std::string getWritablePath() const;

    void setSearchPaths(std::vector<std::string> paths);
    void addSearchPath(std::string path);
    std::vector<std::string> getSearchPaths() const;

    // Empty if there is no such file; an asset is then noted in getMissingFiles().
    std::string fullPathForFilename(const std::string& name);
    // A probe for an optional file, which is never noted as missing.
    bool isFileExist(const std::string& name);
    // The assets that were asked for and not found, sorted.
    std::vector<std::string> getMissingFiles() const;

    static constexpr std::size_t kAnySize = std::numeric_limits<std::size_t>::max();

    // The file's bytes, or nothing if it is missing or cannot be read. A file longer than `mostBytes` is not read at
    // all, and is logged: none that belongs there is so long, and reading it could take all the memory there is.
    std::optional<std::string> readFile(const std::string& name, std::size_t mostBytes = kAnySize);

    // Writes beside the file, syncs and renames, so the file is replaced whole or not at all. A failure is logged.
    static bool writeFile(const std::string& path, std::string_view bytes);
    // The names that a file's draft is written under: the first where nothing stands.
    static constexpr int kDraftNames = 4;
    static std::string draftPath(const std::string& path, int number);
    static bool removeFile(const std::string& path);
    // Whether the file is there but may not be read: its permissions, or those of a folder on its way, forbid it. Such
    // a file is not damaged, and is to be left where it is, untouched, until they allow it again. Only a regular file
    // is opened, and without waiting, so that nothing at the path can make this block.
    static bool isForbidden(const std::string& path);
    // What setAside() puts between a file's name and a number.
    static constexpr std::string_view kSetAsideMark = ".damaged-";
    // Renames a damaged file to an unused name beside it. Gives that name, or nothing if it could not be moved.
    static std::optional<std::string> setAside(const std::string& path);
    static bool isDirectoryExist(const std::string& path);
    // Creates the missing parents too. True if the folder is there afterwards.
    static bool createDirectory(const std::string& path);

private:
    FileUtils() = default;

    std::string find(const std::string& name);

    mutable std::mutex mutex;
    std::string assetRoot = "./";
    std::string writablePath = "./";
    std::vector<std::string> searchPaths;
    // Assets do not change while the game runs, so misses are remembered too, as empty paths.
    std::unordered_map<std::string, std::string> lookups;
    std::set<std::string> missing;
};

}  // namespace engine
