/*
 * Shows the photos of one cake in a fixed grid and keeps at most one place selected. doLayout()
 * builds all places anew from the storage manager, on entering and again after a deletion. The
 * places report back through the delegate methods, and selectedItem remembers which one to
 * unselect when another is tapped.
 */
#include "Classes/Decoration/Album/UserCakeStorageLayer.h"

#include "Classes/Decoration/Album/CakePhotoItem.h"
#include "Classes/Decoration/Album/EvenGrid.h"
#include "Classes/GameData/CakeDataManager.h"
#include "Classes/KivraFramework/BVAudioUtil.h"
#include "Engine/ui/Text.h"

using namespace engine;

namespace {

constexpr std::size_t kColumns = 3;
constexpr std::size_t kRows = 2;
// With fewer places the newest-first list would be cut and stored photos never shown; with more,
// some could never be filled.
static_assert(kColumns * kRows == UserCakeStorageManager::kPhotosPerCake);

}  // namespace

UserCakeStorageLayer* UserCakeStorageLayer::show(int cakeId, Node* parent) {
    UserCakeStorageLayer* album = create(cakeId);
    if (!parent) return showOnTop(album);
    parent->addChild(album, kTopZOrder);
    return album;
}

bool UserCakeStorageLayer::init(int id) {
    if (!initWithCSBFile("makecake_photos_layer.csb") || !rootNode) return false;

    cakeId = id;
    setClickForBtns(rootNode);
    play("default");
    return true;
}

void UserCakeStorageLayer::onEnter() {
    StudioLayer::onEnter();
    doLayout();
    playButtonSound();
    play("in");
    // Opening any cake's album clears the one flag that all cakes share.
    UserCakeStorageManager::getInstance()->checkAllNewCakePhoto();
}

void UserCakeStorageLayer::doLayout() {
    if (const CakeDataInfo* cake = CakeDataManager::getInstance()->getCakelInfo(cakeId))
        view<ui::Text>("txt_title")->setString(cake->get_name());

    Node* container = view("container");
    container->removeAllChildren();
    // It pointed at one of the places just removed, and the next tap would call unselect() on it.
    selectedItem = nullptr;

    // A photo that is still being written would show no picture yet.
    UserCakeStorageManager::getInstance()->finishWrites();
    // Read after finishWrites(), which may put the album back to what its files hold if a write
    // failed.
    auto photos = UserCakeStorageManager::getInstance()->getDatasByReferenceCakeId(cakeId);
    // Fills up with null, which makes empty places: four photos leave the last two places to offer
    // a new cake.
    photos.resize(kColumns * kRows);
    const EvenGrid grid{container->getContentSize(), kColumns, kRows};
    for (std::size_t index = 0; index < photos.size(); ++index) {
        CakePhotoItem* item = CakePhotoItem::create(photos[index]);
        if (!item) continue;
        item->setDelegate(this);
        // In a container of 700 by 520 with places of 200 by 200, the gaps are 25 and 40, and
        // index 4 comes to (350, 140).
        item->setPosition(grid.middleOf(index, item->getContentSize()));
        container->addChild(item);
    }
}

void UserCakeStorageLayer::onPhotoItemClicked(CakePhotoItem* item) {
    // The tapped item has lit itself already, so a second tap on the same one must not unselect
    // it.
    if (selectedItem && selectedItem != item) selectedItem->unselect();
    selectedItem = item;
}

void UserCakeStorageLayer::onButtonTapped(Node* button) {
    if (button->getName() != "btn_close") return;
    playButtonSound();
    close();
}

void UserCakeStorageLayer::close() {
    // Keeps taps from the photos and buttons while the album plays its way out.
    addChild(Layer::createTouchBlocker(), kTopZOrder);
    // Called before the closing animation, so that the cake book is already visible behind the
    // leaving album.
    fire(dismissCallback);
    playOutAndRemove();
}
