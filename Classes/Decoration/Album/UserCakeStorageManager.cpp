#include "Classes/Decoration/Album/UserCakeStorageManager.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <limits>
#include <mutex>
#include <set>
#include <string_view>

#include "Classes/KivraFramework/CrossPlatformAPI/systemfunction/BVSystemFunction.h"
#include "Classes/KivraFramework/LocalizedText.h"
#include "Classes/KivraFramework/Util/StringHelper.h"
#include "Classes/KivraFramework/Util/TimeUtil.h"
#include "Engine/core/GameThread.h"
#include "Engine/core/Log.h"
#include "Engine/render/Image.h"
#include "Engine/storage/FileUtils.h"
#include "Engine/storage/PropertyList.h"
#include "Engine/storage/Settings.h"
#include "Engine/storage/UnfinishedWrites.h"

using namespace engine;

namespace {

const char* const kIndexFile = "CakeDataStoreFile.zr";
constexpr const char* KEY_CANVAS_FILE_PATH = "KEY_CANVAS_FILE_PATH";
constexpr const char* KEY_THUMBNAIL_FILE_PATH = "KEY_THUMBNAIL_FILE_PATH";
constexpr const char* KEY_REFERENCE_CAKEID = "KEY_REFERENCE_CAKEID";
const char* const KEY_EXIST_NEW_CAKE = "KEY_EXIST_NEW_CAKE";
constexpr std::string_view kCanvasEnding = "_canvas.png";
constexpr std::string_view kThumbnailEnding = "_thumbnail.png";

constexpr int kAlbumDamagedText = 10700041;
constexpr int kAlbumUnwritableText = 10700042;
constexpr int kAlbumForbiddenText = 10700052;

// Any number of this many digits fits 64 bits, and the index takes no longer ids.
constexpr std::size_t kMostIdDigits = 18;
constexpr std::int64_t kLargestId = 999'999'999'999'999'999;

// The index that the game writes lists at most six photos of every cake there could be. A cake is known by the first
// three digits of its decorations' ids, so there are at most 900. An entry is its id and three keys with their values,
// the id twice among them; at their longest, none of those nine needs kMarkupBytes of tags and indentation. An index
// of more than twice that is none that the game wrote.
constexpr std::size_t kMostCakes = 900;
constexpr std::size_t kMarkupBytes = 40;
constexpr std::size_t kMostEntryBytes =
    3 * kMostIdDigits + kCanvasEnding.size() + kThumbnailEnding.size() + std::numeric_limits<int>::digits10 + 1 +
    std::string_view(KEY_CANVAS_FILE_PATH).size() + std::string_view(KEY_THUMBNAIL_FILE_PATH).size() +
    std::string_view(KEY_REFERENCE_CAKEID).size() + 9 * kMarkupBytes;
constexpr std::size_t kMostIndexBytes = 2 * kMostCakes * UserCakeStorageManager::kPhotosPerCake * kMostEntryBytes;

std::string pathOf(const std::string& file) { return FileUtils::getInstance()->getWritablePath() + file; }
std::string canvasFile(const std::string& id) { return id + std::string(kCanvasEnding); }
std::string thumbnailFile(const std::string& id) { return id + std::string(kThumbnailEnding); }

std::array<std::string, 2> picturesOf(const std::string& id) {
    return {pathOf(canvasFile(id)), pathOf(thumbnailFile(id))};
}

void beginPictures(const std::string& id) {
    for (const std::string& path : picturesOf(id))
        UnfinishedWrites::getInstance()->begin(UserCakeStorageManager::kUnfinishedPicture, path);
}

void endPictures(const std::string& id, bool removed) {
    for (const std::string& path : picturesOf(id)) {
        if (removed) FileUtils::removeFile(path);
        UnfinishedWrites::getInstance()->end(UserCakeStorageManager::kUnfinishedPicture, path);
    }
}

void tellPlayer(const std::string& text) { BVSystemFunction().popAlertDialog(text.c_str(), ""); }
void tellPlayer(int textId) { tellPlayer(localized(textId)); }

bool isPhotoId(const std::string& id) {
    return !id.empty() && id.size() <= kMostIdDigits && id.find_first_not_of("0123456789") == id.npos;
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

struct UserCakeStorageManager::Outcome {
    std::uint64_t serial;
    bool written;
    // The new-photo flag from before the store, for a store that failed.
    bool hadNewPhoto;
};

struct UserCakeStorageManager::Disk {
    std::mutex mutex;
    // The index as its file holds it.
    ValueMap written;
    // An index that could be neither read nor moved is still in its place.
    bool damagedIndexInTheWay = false;
    // An index that may not be read is the player's still, and nothing replaces it until the next run.
    bool forbiddenIndex = false;
    std::vector<Outcome> outcomes;
    // Null once the album is gone. It is read and written on the game thread only.
    UserCakeStorageManager* owner = nullptr;

    // Writes `index` and, if that worked, takes it as what the file holds. The caller holds the mutex.
    bool writeIndex(ValueMap index) {
        const std::string path = pathOf(kIndexFile);
        if (forbiddenIndex) return false;
        if (damagedIndexInTheWay && !FileUtils::setAside(path)) return false;
        damagedIndexInTheWay = false;
        if (!writePropertyList(path, index)) return false;
        written = std::move(index);
        return true;
    }
};

// All that the writing thread needs, so that it reads nothing of the game's.
struct UserCakeStorageManager::NewPhoto {
    std::string id;
    ValueMap entry;
    // The photo that makes way, if any.
    std::string replaced;
    std::string canvasPath, thumbnailPath;
    Bitmap canvas, thumbnail;
    Outcome outcome;
};

UserCakeStorageManager::UserCakeStorageManager() : disk(std::make_shared<Disk>()) {
    disk->owner = this;
    if (const auto index = readIndex()) removeUnfinishedPictures(*index);
    disk->written = storedInfo;
    parseStoredCakeModelData();
}

UserCakeStorageManager::~UserCakeStorageManager() {
    writer.finish();
    disk->owner = nullptr;
}

std::optional<ValueMap> UserCakeStorageManager::readIndex() {
    const std::string path = pathOf(kIndexFile);
    if (FileUtils::isForbidden(path)) {
        disk->forbiddenIndex = true;
        // Every change fails from now on, and the player has heard why.
        toldUnwritable = true;
        logError("The album's index {} may not be read, and is left as it is", path);
        tellPlayer(StringHelper::fillBlank(localized(kAlbumForbiddenText), path));
        return std::nullopt;
    }
    // A folder in its place reads as nothing, but would refuse every write.
    if (!FileUtils::getInstance()->isFileExist(path) && !FileUtils::isDirectoryExist(path)) {
        // A link that leads nowhere just now may still be the player's index.
        std::error_code error;
        if (std::filesystem::exists(std::filesystem::symlink_status(path, error))) return std::nullopt;
        return ValueMap{};
    }

    const Value index = readPropertyList(path, kMostIndexBytes);
    if (index.getType() != Value::Type::Map) {
        const auto aside = FileUtils::setAside(path);
        disk->damagedIndexInTheWay = !aside;
        logError("The album's index cannot be read; it is kept as {}", aside.value_or(path));
        tellPlayer(kAlbumDamagedText);
        return std::nullopt;
    }
    for (const auto& [id, entry] : index.asValueMap()) {
        if (isSoundEntry(id, entry)) {
            storedInfo.emplace(id, entry);
        } else {
            logError("{}: skipping the malformed photo \"{}\"", path, id);
        }
    }
    return index.asValueMap();
}

// A kill while a photo's pictures were on their way leaves them with no entry. Only those that the game's record names
// are removed, and only if the index does not name them after all, even in an entry that is skipped. A picture that is
// not on the record is kept, whether an index names it or not: it may be the last copy of a photo whose index is lost.
void UserCakeStorageManager::removeUnfinishedPictures(const ValueMap& index) const {
    std::set<std::string> named;
    for (const auto& [id, entry] : index)
        for (const char* key : {KEY_CANVAS_FILE_PATH, KEY_THUMBNAIL_FILE_PATH}) named.insert(entry[key].asString());

    UnfinishedWrites* const record = UnfinishedWrites::getInstance();
    for (const std::string& path : record->leftOver(UserCakeStorageManager::kUnfinishedPicture)) {
        std::error_code error;
        if (!named.contains(std::filesystem::path(path).filename()) &&
            std::filesystem::is_regular_file(std::filesystem::symlink_status(path, error))) {
            logInfo("Removing {}, a picture that a run that was stopped left with no photo", path);
            FileUtils::removeFile(path);
        }
        record->end(UserCakeStorageManager::kUnfinishedPicture, path);
    }
}

void UserCakeStorageManager::parseStoredCakeModelData() {
    cakeDatas.clear();
    for (const auto& [id, entry] : storedInfo) cakeDatas.push_back(parseModelData(id, entry));
    std::ranges::sort(cakeDatas, std::greater(), numberOf);
}

std::vector<UserCakeStorageManager::Photo> UserCakeStorageManager::getDatasByReferenceCakeId(int cakeId) const {
    std::vector<Photo> photos = cakeDatas;
    std::erase_if(photos, [cakeId](const Photo& photo) { return photo->getReferenceCakeID() != cakeId; });
    return photos;
}

// A new photo sorts first even within one second, or after the clock was put back, unless the newest id is already
// the largest that the index takes. Nor does it take the name of a picture that is there already, whoever's it is.
std::string UserCakeStorageManager::createDataInfoTimestamp() const {
    std::int64_t second = std::max(TimeUtil::currentTimeMillis() / 1000, 0LL);
    if (!cakeDatas.empty() && numberOf(cakeDatas.front()) < kLargestId)
        second = std::max(second, numberOf(cakeDatas.front()) + 1);
    const auto isTaken = [this](std::int64_t number) {
        const std::string id = std::to_string(number);
        return storedInfo.contains(id) || std::ranges::any_of(picturesOf(id), [](const std::string& path) {
                   std::error_code error;
                   return std::filesystem::exists(std::filesystem::symlink_status(path, error));
               });
    };
    while (isTaken(second)) ++second;
    return std::to_string(second);
}

bool UserCakeStorageManager::storeCakeImage(int cakeId, const Image* canvas, const Image* thumbnail) {
    if (!canvas || !thumbnail) return false;

    const std::vector<Photo> photos = getDatasByReferenceCakeId(cakeId);
    NewPhoto photo{.id = createDataInfoTimestamp(),
                   .replaced = photos.size() >= kPhotosPerCake ? photos.back()->getDataId() : "",
                   .canvas = canvas->getBitmap(),
                   .thumbnail = thumbnail->getBitmap(),
                   .outcome = {.serial = ++photosStored, .written = false, .hadNewPhoto = existNewCakePhoto()}};
    photo.entry = ValueMap{{KEY_CANVAS_FILE_PATH, canvasFile(photo.id)},
                           {KEY_THUMBNAIL_FILE_PATH, thumbnailFile(photo.id)},
                           {KEY_REFERENCE_CAKEID, cakeId}};
    photo.canvasPath = pathOf(canvasFile(photo.id));
    photo.thumbnailPath = pathOf(thumbnailFile(photo.id));

    storedInfo.erase(photo.replaced);
    storedInfo[photo.id] = photo.entry;
    parseStoredCakeModelData();
    Settings::getInstance()->setBool(KEY_EXIST_NEW_CAKE, true);
    writer.post([disk = disk, photo = std::move(photo)] { writePhoto(disk, photo); });
    return true;
}

// On the writing thread. Encoding the pictures is the slow part, which is why it is done here. Whatever stops it, an
// exception too, is a failed write.
void UserCakeStorageManager::writePhoto(const std::shared_ptr<Disk>& disk, const NewPhoto& photo) {
    bool written = false;
    beginPictures(photo.id);
    // Those of the photo that makes way go once the index no longer names them.
    if (!photo.replaced.empty()) beginPictures(photo.replaced);
    try {
        written = saveBitmap(photo.canvas, photo.canvasPath) && saveBitmap(photo.thumbnail, photo.thumbnailPath);
        const std::lock_guard lock(disk->mutex);
        if (written) {
            // From what the file holds, so that a photo whose writing failed is never named.
            ValueMap index = disk->written;
            index.erase(photo.replaced);
            index[photo.id] = photo.entry;
            written = disk->writeIndex(std::move(index));
        }
    } catch (const std::exception& error) {
        logError("The photo {} cannot be written: {}", photo.id, error.what());
    }
    {
        const std::lock_guard lock(disk->mutex);
        Outcome outcome = photo.outcome;
        outcome.written = written;
        disk->outcomes.push_back(outcome);
    }
    if (!photo.replaced.empty()) endPictures(photo.replaced, written);
    endPictures(photo.id, !written);
    runOnGameThread([weak = std::weak_ptr(disk)] {
        if (const auto disk = weak.lock(); disk && disk->owner) disk->owner->takeOutcomes();
    });
}

void UserCakeStorageManager::finishWrites() {
    writer.finish();
    takeOutcomes();
}

std::vector<UserCakeStorageManager::Outcome> UserCakeStorageManager::takeFromDisk() {
    const std::lock_guard lock(disk->mutex);
    return std::exchange(disk->outcomes, {});
}

bool UserCakeStorageManager::apply(const std::vector<Outcome>& outcomes) {
    bool failed = false;
    for (const Outcome& outcome : outcomes) {
        if (outcome.written) {
            toldUnwritable = false;
            continue;
        }
        failed = true;
        tellUnwritable();
        if (outcome.serial == photosStored) Settings::getInstance()->setBool(KEY_EXIST_NEW_CAKE, outcome.hadNewPhoto);
    }
    return failed;
}

void UserCakeStorageManager::takeOutcomes() {
    if (!apply(takeFromDisk())) return;

    // The album goes back to what its files hold, once the photos still on their way are there too.
    writer.finish();
    apply(takeFromDisk());
    const std::lock_guard lock(disk->mutex);
    storedInfo = disk->written;
    parseStoredCakeModelData();
}

void UserCakeStorageManager::tellUnwritable() {
    if (!std::exchange(toldUnwritable, true)) tellPlayer(kAlbumUnwritableText);
}

bool UserCakeStorageManager::deleteStoredCakeInfo(const std::string& dataId) {
    finishWrites();
    const std::lock_guard lock(disk->mutex);
    ValueMap index = disk->written;
    const bool listed = index.erase(dataId) > 0;
    if (listed) beginPictures(dataId);
    const bool written = disk->writeIndex(index);
    if (listed) endPictures(dataId, written);
    if (!written) {
        tellUnwritable();
        return false;
    }
    toldUnwritable = false;
    storedInfo = std::move(index);
    parseStoredCakeModelData();
    return listed;
}

bool UserCakeStorageManager::existNewCakePhoto() const { return Settings::getInstance()->getBool(KEY_EXIST_NEW_CAKE); }

void UserCakeStorageManager::checkAllNewCakePhoto() { Settings::getInstance()->setBool(KEY_EXIST_NEW_CAKE, false); }
