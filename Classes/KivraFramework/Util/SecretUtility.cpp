/*
 * Reads a file and combines its bytes with a repeating key by XOR, so a second pass with the same
 * key restores them.
 */
#include "Classes/KivraFramework/Util/SecretUtility.h"

#include "Engine/storage/FileUtils.h"
#include "Engine/storage/Settings.h"

std::optional<std::string> SecretUtility::encryptFile(const std::string& path) {
    constexpr const char* kDefaultKey = "[4@c\x1a";
    std::string key = engine::Settings::getInstance()->getString(kKeySetting);
    // The key must be the same for both passes. The fallback also keeps the modulus below from
    // being zero.
    if (key.empty()) key = kDefaultKey;

    auto bytes = engine::FileUtils::getInstance()->readFile(path);
    for (size_t i = 0; bytes && i < bytes->size(); ++i) (*bytes)[i] ^= key[i % key.size()];
    return bytes;
}
