/*
 * Wraps file system calls so that failures come back as plain results, and passes questions about
 * packaged assets and storage on to BVSystemFunction. The type tests share `typeOf`, which looks
 * at a link itself and not at its target; `removeDir` builds on them, so it never walks through a
 * link into another folder.
 */
#include "Classes/KivraFramework/Util/FileUtility.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "Classes/KivraFramework/CrossPlatformAPI/systemfunction/BVSystemFunction.h"
#include "Classes/KivraFramework/Util/StringHelper.h"

namespace fs = std::filesystem;

namespace {

// A path that is missing or cannot be examined gives a type that is neither directory nor regular
// file, so isDir and isFile are both false; nothing is thrown.
fs::file_type typeOf(const std::string& path) {
    std::error_code ignored;
    return fs::symlink_status(path, ignored).type();
}

}  // namespace

// Under the process's creation mask, as every folder of the game is: one open to every user of the machine would let
// anyone replace or remove a child's photos, or plant pictures for the game to show and share.
bool FileUtility::createDirectory(const std::string& path) {
    return mkdir(path.c_str(), ACCESSPERMS) == 0 || errno == EEXIST;
}

bool FileUtility::createFile(const std::string& path) { return std::ofstream(path).is_open(); }

bool FileUtility::removeDir(const std::string& path) {
    if (isFile(path)) std::remove(path.c_str());
    if (!isDir(path)) return true;

    std::error_code error;
    for (fs::directory_iterator entry(path, error), end; !error && entry != end; entry.increment(error)) {
        const std::string child = getFilePath(path, entry->path().filename());
        // The call empties a subfolder but keeps it, so it is removed afterwards; std::remove
        // takes a folder only once it is empty. A subfolder that holds a link therefore stays,
        // with the link in it.
        removeDir(child);
        if (isDir(child)) std::remove(child.c_str());
    }
    return !error;
}

bool FileUtility::isFileExist(const std::string& path) { return std::ifstream(path).is_open(); }

bool FileUtility::isDir(const std::string& path) { return typeOf(path) == fs::file_type::directory; }

bool FileUtility::isFile(const std::string& path) { return typeOf(path) == fs::file_type::regular; }

std::string FileUtility::getFileDirectory(const std::string& path) {
    const size_t slash = path.rfind('/');
    // "ab/c.png" gives "ab", but "a/c.png" comes back whole, as does a path without a slash, where
    // `slash` is npos and substr takes everything.
    return slash < 2 ? path : path.substr(0, slash);
}

// "a" and "a/" both give "a/b" for the name "b". An empty directory gives "/b", a path from the
// root.
std::string FileUtility::getFilePath(const std::string& directory, const std::string& name) {
    return directory + (directory.ends_with('/') ? "" : "/") + name;
}

std::vector<std::string> FileUtility::getFilesNameAtPath(std::string path) {
    constexpr const char* kSharedAssets = "res-normal/";
    // "photos" becomes "res-normal/photos"; a path that already contains the folder, at whatever
    // place, is used as it is.
    if (path.find(kSharedAssets) == std::string::npos) path.insert(0, kSharedAssets);
    std::string names = BVSystemFunction().getJointFilesNameAtPath(path);
    return StringHelper::split(names, ",");
}

int FileUtility::getImgFileCount(const std::string& path) { return BVSystemFunction().listAssetFiles(path); }

std::string FileUtility::getStoragePath() { return BVSystemFunction().getSDCardPath(); }
