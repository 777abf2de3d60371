#include "Classes/Promotion/PromotionAssetsManager.h"

#include <algorithm>

#include "Classes/Promotion/PromotionDocument.h"
#include "Engine/render/Image.h"
#include "Engine/storage/FileUtils.h"
#include "Engine/storage/PropertyList.h"

using namespace engine;

namespace {

constexpr std::size_t kLongestName = 200;

// A run records the names in two documents' lists at most, its cached one and the server's. Escaped, each byte of a
// name takes at most six, and its tags and indentation less than kMarkupBytes. A record of more than twice that is
// none that the game wrote.
constexpr std::size_t kMostRecordedNames = 2 * 2 * PromotionDocument::kMaxElements;
constexpr std::size_t kMarkupBytes = 40;
constexpr std::size_t kMostRecordBytes = 2 * kMostRecordedNames * (6 * kLongestName + kMarkupBytes);

}  // namespace

bool PromotionAssetsManager::isImageName(const std::string& name) {
    if (name.empty() || name.size() > kLongestName || name == "." || name == "..") return false;
    // A name that only begins like one of these could still be the draft from which that file is replaced.
    if (name.starts_with(kDocumentFile) || name.starts_with(kRecordFile)) return false;
    return std::ranges::none_of(name, [](unsigned char c) { return c == '/' || c < ' '; });
}

std::string PromotionAssetsManager::getLocalAssetsDir() const {
    const std::string folder = FileUtils::getInstance()->getWritablePath() + "promotion/";
    FileUtils::createDirectory(folder);
    return folder;
}

bool PromotionAssetsManager::isResourceCached(const std::string& name) const {
    return isImageName(name) && FileUtils::getInstance()->isFileExist(getLocalAssetsDir() + name);
}

std::string PromotionAssetsManager::getResourceLoacalPath(const std::string& name) const {
    return isResourceCached(name) ? getLocalAssetsDir() + name : "";
}

std::string PromotionAssetsManager::cacheResource(const std::string& name, const Image* image) {
    if (!isImageName(name)) return "";
    const std::string path = getLocalAssetsDir() + name;
    if (!isResourceCached(name) && !(image && image->saveToFile(path, image->isJpeg()))) return "";
    if (!isUsed(name)) usedNames.emplace_back(name);
    return path;
}

void PromotionAssetsManager::flushCachFileRecord() const {
    writePropertyList(getLocalAssetsDir() + kRecordFile, usedNames);
}

ValueVector PromotionAssetsManager::getCacheFileNameRecords() const {
    return readPropertyList(getLocalAssetsDir() + kRecordFile, kMostRecordBytes).asValueVector();
}

void PromotionAssetsManager::removeUnusedResource() const {
    for (const Value& record : getCacheFileNameRecords()) {
        const std::string name = record.asString();
        if (isImageName(name) && !isUsed(name)) FileUtils::removeFile(getLocalAssetsDir() + name);
    }
    flushCachFileRecord();
}

bool PromotionAssetsManager::isUsed(const std::string& name) const {
    return std::ranges::find(usedNames, Value(name)) != usedNames.end();
}
