#pragma once

#include <string>

// One photo of the album. Its id is the second at which it was stored, and its paths are full ones.
class UserCakeStorageDataItem {
public:
    int getReferenceCakeID() const { return referenceCakeID; }
    void setReferenceCakeID(int value) { referenceCakeID = value; }
    std::string getDataId() const { return dataId; }
    void setDataId(std::string value) { dataId = std::move(value); }
    std::string getCanvasPath() const { return canvasPath; }
    void setCanvasPath(std::string value) { canvasPath = std::move(value); }
    std::string getThumbnailPath() const { return thumbnailPath; }
    void setThumbnailPath(std::string value) { thumbnailPath = std::move(value); }

private:
    int referenceCakeID = 0;
    std::string dataId;
    std::string canvasPath;
    std::string thumbnailPath;
};
