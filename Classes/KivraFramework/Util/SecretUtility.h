#pragma once

#include <optional>
#include <string>

// Scrambles a file against a casual look. It is no protection, and it is its own inverse. Both functions give the
// changed bytes, or nothing if the file cannot be read; neither writes.
class SecretUtility {
public:
    SecretUtility() = delete;

    static std::optional<std::string> encryptFile(const std::string& path);
    static std::optional<std::string> decryptFile(const std::string& path) { return encryptFile(path); }
};
