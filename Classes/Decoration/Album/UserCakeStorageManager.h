#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Classes/Decoration/Album/UserCakeStorageDataItem.h"
#include "Classes/KivraFramework/SingleTon.h"
#include "Engine/core/Geometry.h"
#include "Engine/core/WorkQueue.h"
#include "Engine/storage/Value.h"

namespace engine {
class Image;
}

// The photos of finished cakes: two pictures each and one index, in the writable folder. Pictures are written before
// the index names them and removed after it has stopped, so whenever the game dies, every listed photo has its files.
// A new photo is listed at once and written on a thread of its own; should that fail, it leaves the album again and
// the player is told. A deletion first waits for the photos on their way. As it is made, the album removes the
// pictures that a kill stopped on their way, as the game's record of unfinished writes names them; it never removes a
// picture only because no index names it.
class UserCakeStorageManager : public SingleTon<UserCakeStorageManager> {
public:
    using Photo = std::shared_ptr<const UserCakeStorageDataItem>;

    static constexpr std::size_t kPhotosPerCake = 6;
    // The kind under which the game's record of unfinished writes names the pictures of a photo on their way into the
    // album or out of it, for as long as the index may not tell whether they are the album's.
    static constexpr std::string_view kUnfinishedPicture = "album-picture";

    // The pictures are of the cake view, which fits the design screen: the canvas at its size and the thumbnail fitted
    // into kThumbnailSize, each with the margin around it. A larger file is none that the game wrote.
    static constexpr engine::Size kPictureMargin{50, 50};
    static constexpr engine::Size kThumbnailSize{180, 180};
    static constexpr int kLongestThumbnailSide = static_cast<int>(kThumbnailSize.width + kPictureMargin.width);
    static constexpr int kLongestCanvasSide = static_cast<int>(960 + kPictureMargin.width);

    UserCakeStorageManager();
    // Waits for the photos on their way.
    ~UserCakeStorageManager() override;

    // When the cake's places are all taken, its oldest photo makes way. False only without pictures.
    bool storeCakeImage(int cakeId, const engine::Image* canvas, const engine::Image* thumbnail);
    bool deleteStoredCakeInfo(const std::string& dataId);
    // Returns once the photos on their way are written, or have failed and left the album.
    void finishWrites();

    // Newest first.
    std::vector<Photo> getCakeDatas() const { return cakeDatas; }
    std::vector<Photo> getDatasByReferenceCakeId(int cakeId) const;

    // Whether a photo has been stored since the album was last opened.
    bool existNewCakePhoto() const;
    void checkAllNewCakePhoto();

private:
    struct Disk;
    struct NewPhoto;
    struct Outcome;

    // The index as its file holds it, malformed entries too; nothing if what it holds cannot be known.
    std::optional<engine::ValueMap> readIndex();
    void removeUnfinishedPictures(const engine::ValueMap& index) const;
    void parseStoredCakeModelData();
    std::string createDataInfoTimestamp() const;
    static void writePhoto(const std::shared_ptr<Disk>& disk, const NewPhoto& photo);
    std::vector<Outcome> takeFromDisk();
    // Tells whether a photo failed.
    bool apply(const std::vector<Outcome>& outcomes);
    void takeOutcomes();
    void tellUnwritable();

    // The album as the player sees it: the index on the disk, and the photos on their way to it.
    engine::ValueMap storedInfo;
    std::vector<Photo> cakeDatas;
    // What the files hold, shared with the thread that writes them.
    std::shared_ptr<Disk> disk;
    std::uint64_t photosStored = 0;
    // The player hears once that the album cannot be changed, until a change goes through again.
    bool toldUnwritable = false;
    engine::WorkQueue writer;
};
