#include "Classes/KivraFramework/Util/SecretUtility.h"

#include "Engine/storage/FileUtils.h"

std::optional<std::string> SecretUtility::encryptFile(const std::string& path) {
    constexpr char kPattern[] = {0x5b, 0x34, 0x40, 0x63, 0x1a};
    auto bytes = engine::FileUtils::getInstance()->readFile(path);
    for (size_t i = 0; bytes && i < bytes->size(); ++i) (*bytes)[i] ^= kPattern[i % sizeof kPattern];
    return bytes;
}
