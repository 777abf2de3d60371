#include "Classes/Decoration/Album/UserCakeStorageManager.h"

#include <algorithm>

#include "Classes/KivraFramework/CrossPlatformAPI/systemfunction/BVSystemFunction.h"
#include "Classes/KivraFramework/LocalizedText.h"
#include "Classes/KivraFramework/Util/StringHelper.h"
#include "Classes/KivraFramework/Util/TimeUtil.h"
#include "Engine/core/Log.h"
#include "Engine/render/Image.h"
#include "Engine/storage/FileUtils.h"
#include "Engine/storage/PropertyList.h"
#include "Engine/storage/Settings.h"

using namespace engine;

namespace {

const char* const kIndexFile = "CakeDataStoreFile.zr";
const char* const KEY_CANVAS_FILE_PATH = "KEY_CANVAS_FILE_PATH";
const char* const KEY_THUMBNAIL_FILE_PATH = "KEY_THUMBNAIL_FILE_PATH";
const char* const KEY_REFERENCE_CAKEID = "KEY_REFERENCE_CAKEID";
const char* const KEY_EXIST_NEW_CAKE = "KEY_EXIST_NEW_CAKE";

constexpr int kAlbumDamagedText = 10700041;
constexpr int kAlbumUnwritableText = 10700042;

std::string pathOf(const std::string& file) { return FileUtils::getInstance()->getWritablePath() + file; }
std::string canvasFile(const std::string& id) { return id + "_canvas.png"; }
std::string thumbnailFile(const std::string& id) { return id + "_thumbnail.png"; }

bool storeCanvasImage(const Image& image, const std::string& id) { return image.saveToFile(pathOf(canvasFile(id))); }

bool storeThumbnailImage(const Image& image, const std::string& id) {
    return image.saveToFile(pathOf(thumbnailFile(id)));
}

void removePictures(const std::string& id) {
    FileUtils::removeFile(pathOf(canvasFile(id)));
    FileUtils::removeFile(pathOf(thumbnailFile(id)));
}

void tellPlayer(int textId) { BVSystemFunction().popAlertDialog(localized(textId).c_str(), ""); }

bool isPhotoId(const std::string& id) {
    // Any number of this many digits fits 64 bits.
    constexpr std::size_t kMostDigits = 18;
    return !id.empty() && id.size() <= kMostDigits && id.find_first_not_of("0123456789") == id.npos;
}

bool isPlainFileName(const Value& value) {
    const std::string name = value.asString();
    return value.getType() == Value::Type::String && !name.empty() && !name.starts_with('.') &&
           name.find_first_of("/\\") == name.npos;
}

bool isSoundEntry(const std::string& id, const Value& entry) {
    return isPhotoId(id) && isPlainFileName(entry[KEY_CANVAS_FILE_PATH]) &&
           isPlainFileName(entry[KEY_THUMBNAIL_FILE_PATH]) && entry[KEY_REFERENCE_CAKEID].asInt() > 0;
}

UserCakeStorageManager::Photo parseModelData(const std::string& id, const Value& entry) {
    const auto photo = std::make_shared<UserCakeStorageDataItem>();
    photo->setDataId(id);
    photo->setCanvasPath(pathOf(entry[KEY_CANVAS_FILE_PATH].asString()));
    photo->setThumbnailPath(pathOf(entry[KEY_THUMBNAIL_FILE_PATH].asString()));
    photo->setReferenceCakeID(entry[KEY_REFERENCE_CAKEID].asInt());
    return photo;
}

std::int64_t numberOf(const UserCakeStorageManager::Photo& photo) { return StringHelper::toInt64(photo->getDataId()); }

}  // namespace

UserCakeStorageManager::UserCakeStorageManager() {
    readIndex();
    parseStoredCakeModelData();
}

void UserCakeStorageManager::readIndex() {
    const std::string path = pathOf(kIndexFile);
    if (!FileUtils::getInstance()->isFileExist(path)) return;

    const Value index = readPropertyList(path);
    if (index.getType() != Value::Type::Map) {
        const auto aside = FileUtils::setAside(path);
        damagedIndexInTheWay = !aside;
        logError("The album's index cannot be read; it is kept as {}", aside.value_or(path));
        return tellPlayer(kAlbumDamagedText);
    }
    for (const auto& [id, entry] : index.asValueMap()) {
        if (isSoundEntry(id, entry)) {
            storedInfo.emplace(id, entry);
        } else {
            logError("{}: skipping the malformed photo \"{}\"", path, id);
        }
    }
}

void UserCakeStorageManager::parseStoredCakeModelData() {
    cakeDatas.clear();
    for (const auto& [id, entry] : storedInfo) cakeDatas.push_back(parseModelData(id, entry));
    std::ranges::sort(cakeDatas, std::greater(), numberOf);
}

bool UserCakeStorageManager::synchroStoredInfo(ValueMap index) {
    const std::string path = pathOf(kIndexFile);
    if (damagedIndexInTheWay && !FileUtils::setAside(path)) return false;
    damagedIndexInTheWay = false;
    if (!writePropertyList(path, index)) return false;

    storedInfo = std::move(index);
    parseStoredCakeModelData();
    return true;
}

std::vector<UserCakeStorageManager::Photo> UserCakeStorageManager::getDatasByReferenceCakeId(int cakeId) const {
    std::vector<Photo> photos = cakeDatas;
    std::erase_if(photos, [cakeId](const Photo& photo) { return photo->getReferenceCakeID() != cakeId; });
    return photos;
}

// A new photo sorts first even within one second, or after the clock was put back. Nor does it take the name of a
// picture that only a set-aside index knows.
std::string UserCakeStorageManager::createDataInfoTimestamp() const {
    std::int64_t second = std::max(TimeUtil::currentTimeMillis() / 1000, 0LL);
    if (!cakeDatas.empty()) second = std::max(second, numberOf(cakeDatas.front()) + 1);
    while (FileUtils::getInstance()->isFileExist(pathOf(canvasFile(std::to_string(second))))) ++second;
    return std::to_string(second);
}

bool UserCakeStorageManager::storeCakeImage(int cakeId, const Image* canvas, const Image* thumbnail) {
    if (!canvas || !thumbnail) return false;

    const std::vector<Photo> photos = getDatasByReferenceCakeId(cakeId);
    const Photo replaced = photos.size() >= kPhotosPerCake ? photos.back() : nullptr;
    const std::string id = createDataInfoTimestamp();

    ValueMap index = storedInfo;
    if (replaced) index.erase(replaced->getDataId());
    index[id] = ValueMap{{KEY_CANVAS_FILE_PATH, canvasFile(id)},
                         {KEY_THUMBNAIL_FILE_PATH, thumbnailFile(id)},
                         {KEY_REFERENCE_CAKEID, cakeId}};

    if (!storeCanvasImage(*canvas, id) || !storeThumbnailImage(*thumbnail, id) ||
        !synchroStoredInfo(std::move(index))) {
        removePictures(id);
        tellPlayer(kAlbumUnwritableText);
        return false;
    }
    if (replaced) removePictures(replaced->getDataId());
    Settings::getInstance()->setBool(KEY_EXIST_NEW_CAKE, true);
    return true;
}

bool UserCakeStorageManager::deleteStoredCakeInfo(const std::string& dataId) {
    ValueMap index = storedInfo;
    const bool listed = index.erase(dataId) > 0;
    if (!synchroStoredInfo(std::move(index))) {
        tellPlayer(kAlbumUnwritableText);
        return false;
    }
    if (listed) removePictures(dataId);
    return listed;
}

bool UserCakeStorageManager::existNewCakePhoto() const { return Settings::getInstance()->getBool(KEY_EXIST_NEW_CAKE); }

void UserCakeStorageManager::checkAllNewCakePhoto() { Settings::getInstance()->setBool(KEY_EXIST_NEW_CAKE, false); }
