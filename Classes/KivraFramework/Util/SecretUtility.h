#pragma once

#include <optional>
#include <string>

// Scrambles a file against a casual look. It is no protection, and it is its own inverse. Both functions give the
// changed bytes, or nothing if the file cannot be read; neither writes.
class SecretUtility {
public:
    // The setting that holds the key, if it is not to be the default one.
    static constexpr const char* kKeySetting = "scramble_key";

    SecretUtility() = delete;

    static std::optional<std::string> encryptFile(const std::string& path);
    static std::optional<std::string> decryptFile(const std::string& path) { return encryptFile(path); }
};
