#pragma once

#include <string>

#include "Classes/KivraFramework/SingleTon.h"
#include "Engine/storage/Value.h"

namespace engine {
class Image;
}

// The folder of downloaded promotion images. It records the names that a run has used, so that a later run can delete
// those that it no longer needs. Names come from the server: one that fails isImageName() is never found, written or
// deleted.
class PromotionAssetsManager : public SingleTon<PromotionAssetsManager> {
public:
    static constexpr const char* kDocumentFile = "promotionCache.json";
    static constexpr const char* kRecordFile = "record.zr";

    // Whether the name is that of a file directly in the folder, other than the document and the record.
    static bool isImageName(const std::string& name);

    // Ends with "/". The folder is created if need be.
    std::string getLocalAssetsDir() const;
    bool isResourceCached(const std::string& name) const;
    // Empty if the image is not cached.
    std::string getResourceLoacalPath(const std::string& name) const;

    // Saves the image unless a file of that name is there already, and marks the name as used. Gives the file's path,
    // or empty text if there is no file.
    std::string cacheResource(const std::string& name, const engine::Image* image);

    void flushCachFileRecord() const;
    engine::ValueVector getCacheFileNameRecords() const;
    // Deletes the recorded images that this run has not used, and records those that it has.
    void removeUnusedResource() const;

private:
    friend class SingleTon<PromotionAssetsManager>;
    PromotionAssetsManager() = default;

    bool isUsed(const std::string& name) const;

    engine::ValueVector usedNames;
};
