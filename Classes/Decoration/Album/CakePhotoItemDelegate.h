#pragma once

class CakePhotoItem;

class CakePhotoItemDelegate {
public:
    // The item has selected itself by then.
    virtual void onPhotoItemClicked(CakePhotoItem* item) = 0;
    virtual void onPhotoItemDeleted() = 0;

protected:
    ~CakePhotoItemDelegate() = default;
};
