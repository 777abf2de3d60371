#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

// An empty folder that is removed, with all in it, when this dies.
class TempFolder {
public:
    TempFolder() : folder(std::filesystem::temp_directory_path() / "cake-shop-XXXXXX") {
        if (!mkdtemp(folder.data())) std::abort();
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() { std::filesystem::remove_all(folder); }

    const std::string& path() const { return folder; }
    std::string operator/(const std::string& name) const { return folder + '/' + name; }

    // Makes the folders on the way too. Gives the file's full path.
    std::string write(const std::string& name, std::string_view bytes) const {
        const std::filesystem::path file = *this / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

    // Makes a folder inside this one whose path is that long, of names as long as a file system takes.
    std::string deepFolder(std::size_t length) const {
        constexpr std::size_t kLongestName = 255;
        std::string deep = folder;
        while (deep.size() < length) {
            const std::size_t left = length - deep.size() - 1;
            // One byte left over would make a bare slash.
            const std::size_t name = std::min(kLongestName, left) - (left == kLongestName + 1);
            deep += '/' + std::string(name, 'd');
        }
        std::filesystem::create_directories(deep);
        return deep;
    }

private:
    std::string folder;
};
