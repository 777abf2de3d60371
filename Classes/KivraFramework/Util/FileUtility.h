#pragma once

#include <string>
#include <vector>

// Helpers over the file system, and over the folders of the packaged assets.
class FileUtility {
public:
    FileUtility() = delete;

    // Makes one level, under the process's creation mask. True also if something is there already.
    static bool createDirectory(const std::string& path);
    // Creates the file or empties it.
    static bool createFile(const std::string& path);
    // Removes a file, or all that is in a directory but not the directory itself. Links are left alone.
    static bool removeDir(const std::string& path);

    // Whether the file can be opened for reading.
    static bool isFileExist(const std::string& path);
    // Neither follows a link.
    static bool isDir(const std::string& path);
    static bool isFile(const std::string& path);

    // What stands before the last "/"; the whole path if that is shorter than two characters.
    static std::string getFileDirectory(const std::string& path);
    static std::string getFilePath(const std::string& directory, const std::string& name);

    // The names in an asset folder. An empty or missing folder gives one empty name.
    static std::vector<std::string> getFilesNameAtPath(std::string path);
    static int getImgFileCount(const std::string& path);
    static std::string getStoragePath();
};
