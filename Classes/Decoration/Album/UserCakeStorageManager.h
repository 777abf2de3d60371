#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes/Decoration/Album/UserCakeStorageDataItem.h"
#include "Classes/KivraFramework/SingleTon.h"
#include "Engine/storage/Value.h"

namespace engine {
class Image;
}

// The photos of finished cakes: two pictures each and one index, in the writable folder. Pictures are written before
// the index names them and removed after it has stopped, so whenever the game dies, every listed photo has its files.
// A change that cannot be written changes nothing, and the player is told.
class UserCakeStorageManager : public SingleTon<UserCakeStorageManager> {
public:
    using Photo = std::shared_ptr<const UserCakeStorageDataItem>;

    static constexpr std::size_t kPhotosPerCake = 6;

    UserCakeStorageManager();

    // When the cake's places are all taken, its oldest photo makes way.
    bool storeCakeImage(int cakeId, const engine::Image* canvas, const engine::Image* thumbnail);
    bool deleteStoredCakeInfo(const std::string& dataId);

    // Newest first.
    std::vector<Photo> getCakeDatas() const { return cakeDatas; }
    std::vector<Photo> getDatasByReferenceCakeId(int cakeId) const;

    // Whether a photo has been stored since the album was last opened.
    bool existNewCakePhoto() const;
    void checkAllNewCakePhoto();

private:
    void readIndex();
    // Writes `index` and, if that worked, takes it as the album.
    bool synchroStoredInfo(engine::ValueMap index);
    void parseStoredCakeModelData();
    std::string createDataInfoTimestamp() const;

    engine::ValueMap storedInfo;
    std::vector<Photo> cakeDatas;
    // An index that could be neither read nor moved is still in its place.
    bool damagedIndexInTheWay = false;
};
