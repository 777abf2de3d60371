#pragma once

#include "Classes/Decoration/Album/UserCakeStorageManager.h"
#include "Engine/ui/Widget.h"

namespace engine {
class ActionTimeline;
class Image;
}  // namespace engine
class CakePhotoItemDelegate;

// One place of the album. Selected, a photo offers to be saved, shared or deleted, and an empty place offers to make a
// cake.
class CakePhotoItem : public engine::Node {
public:
    // Null makes an empty place.
    static CakePhotoItem* create(UserCakeStorageManager::Photo photo);
    bool init(UserCakeStorageManager::Photo photo);

    void setDelegate(CakePhotoItemDelegate* value) { delegate = value; }
    void select();
    void unselect();

private:
    using Node::init;

    bool createBaseNode();
    void showLight(bool on);
    void onButtonClick(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void askToDelete();
    void save();
    // Null, after telling the player, if the file is missing or damaged.
    engine::Image* loadCanvas() const;

    engine::Node* rootNode = nullptr;
    engine::ActionTimeline* timeline = nullptr;
    UserCakeStorageManager::Photo dataItem;
    CakePhotoItemDelegate* delegate = nullptr;
};
