/*
 * Makes a temporary folder, points the engine's asset root and writable path at it, and removes it
 * with its contents at the end. Tables are written through write(), under config.
 */
#include "Tests/Support/Sandbox.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Engine/storage/FileUtils.h"

namespace fs = std::filesystem;

Sandbox::Sandbox() : folder(fs::temp_directory_path() / "cake-shop-XXXXXX") {
    if (!mkdtemp(folder.data())) std::abort();
    engine::FileUtils::getInstance()->setAssetRoot(folder);
    engine::FileUtils::getInstance()->setWritablePath(folder);
}

Sandbox::~Sandbox() { fs::remove_all(folder); }

void Sandbox::write(const std::string& name, const std::string& bytes) const {
    fs::create_directories(fs::path(path(name)).parent_path());
    std::ofstream(path(name), std::ios::binary) << bytes;
}

void Sandbox::table(const std::string& name, const std::string& lines) const {
    std::string bytes;
    // Each "\n" becomes "\r\n", so the 4 bytes of "a\nb\n" are written as 6.
    for (const char c : lines) bytes += c == '\n' ? "\r\n" : std::string(1, c);
    write("config/" + name + ".csv", bytes);
}
