/*
 * Draws one place of the album and carries out what the player taps in it. Whether dataItem is
 * null decides nearly everything: the picture shown, what selecting does, and whether the buttons
 * work at all. The place shows the small thumbnail, and the large canvas is loaded only to be
 * saved or shared. Taps arrive in onButtonClick(), and the delegate hears of a selection or a
 * deletion, so that the album can react.
 */
#include "Classes/Decoration/Album/CakePhotoItem.h"

#include "Classes/Decoration/Album/CakePhotoItemDelegate.h"
#include "Classes/KivraFramework/CrossPlatformAPI/social/BVSocialNetwork.h"
#include "Classes/KivraFramework/CrossPlatformAPI/systemfunction/BVSystemFunction.h"
#include "Classes/KivraFramework/ZRAlertView.h"
#include "Classes/Ways.h"
#include "Engine/layout/ActionTimeline.h"
#include "Engine/render/Image.h"
#include "Engine/render/Sprite.h"
#include "Engine/render/Texture2D.h"

using namespace engine;

namespace {

constexpr int kDeleteText = 10700015;
constexpr int kSavedText = 10700016;
constexpr int kMakeACakeText = 10700019;
constexpr int kNotSavedText = 10700043;
constexpr int kPhotoLostText = 10700044;
constexpr int kNotSharedText = 10700050;

// The box around the node and all its descendants, in the world.
Rect boxOfTree(const Node* node) {
    // Hidden children count too. A node from (0, 0) to (100, 100) with a child from (80, 50) to
    // (140, 90) gives a box from (0, 0) to (140, 100).
    Rect box = node->getWorldBoundingBox();
    for (const Node* child : node->getChildren()) box = box.merged(boxOfTree(child));
    return box;
}

}  // namespace

CakePhotoItem* CakePhotoItem::create(UserCakeStorageManager::Photo photo) {
    return make<CakePhotoItem>(std::move(photo));
}

bool CakePhotoItem::init(UserCakeStorageManager::Photo photo) {
    setAnchorPoint(kAnchorMiddle);
    // createBaseNode() chooses what to show by the photo, so it has to be there first.
    dataItem = std::move(photo);
    if (!createBaseNode()) return false;

    timeline->play("default", true);
    CSUtil::setClickForWidgets(rootNode, std::bind_front(&CakePhotoItem::onButtonClick, this));
    return true;
}

bool CakePhotoItem::createBaseNode() {
    rootNode = CSUtil::createNode("makecake_photos_item.csb");
    timeline = CSUtil::createActionTimeLine(rootNode);
    if (!timeline) return false;

    // The album spaces its places by this size, so it covers whatever sticks out of the layout's
    // root as well.
    setContentSize(boxOfTree(rootNode).size);
    rootNode->setPosition(getContentSize().middle());
    addChild(rootNode);
    showLight(false);

    rootNode->findByName("icon_default")->setVisible(!dataItem);
    rootNode->findByName("print")->setVisible(dataItem != nullptr);
    // Photos come and go, so no cache keeps them. One that cannot be shown leaves the layout's picture in its place.
    constexpr int kLongest = UserCakeStorageManager::kLongestThumbnailSide;
    if (Texture2D* photo = dataItem ? Texture2D::createWithFile(dataItem->getThumbnailPath(), kLongest) : nullptr)
        rootNode->find<Sprite>("icon_cake")->setTexture(photo);
    return true;
}

void CakePhotoItem::showLight(bool on) {
    // A layout without the light is accepted, and selecting then shows none.
    if (Node* light = rootNode->findByName("option_light")) light->setVisible(on);
}

void CakePhotoItem::select() {
    showLight(true);
    if (dataItem) return timeline->play("btn_in");
    // The answer comes later, perhaps when this place is gone, so the callback captures nothing of
    // it.
    ZRAlertView::ask(kMakeACakeText, [] { ways::toDecoration(0, true, ways::curtain(1)); });
}

void CakePhotoItem::unselect() {
    showLight(false);
    // An empty place never played "btn_in", so there is nothing to take back.
    if (dataItem) timeline->play("btn_out");
}

void CakePhotoItem::onButtonClick(Ref* sender, ui::Widget::TouchEventType type) {
    // A touch reports several stages, and acting on its end alone makes one tap count once.
    if (type != ui::Widget::TouchEventType::Ended) return;
    const std::string& name = static_cast<Node*>(sender)->getName();

    if (name == "Panel_main") {
        select();
        if (delegate) delegate->onPhotoItemClicked(this);
    } else if (dataItem && name == "btn_delete") {
        askToDelete();
    } else if (dataItem && name == "btn_save") {
        save();
    } else if (dataItem && name == "btn_share") {
        // loadCanvas() has told the player about a photo that cannot be loaded, so a second
        // message is only for one that loaded but could not be shared.
        Image* canvas = loadCanvas();
        if (canvas && !BVSocialNetwork::getInstance()->shareWithImage(canvas)) ZRAlertView::tell(kNotSharedText);
    }
}

void CakePhotoItem::askToDelete() {
    const auto onYes = [this] {
        // The guard covers a place that was destroyed while the question was open, and this one a
        // place that still exists but has left the scene.
        if (!isRunning()) return;
        const bool deleted = UserCakeStorageManager::getInstance()->deleteStoredCakeInfo(dataItem->getDataId());
        // The album answers by rebuilding all its places, this one included, so nothing here may
        // touch the item afterwards. If the deletion failed, the place stays as it is.
        if (deleted && delegate) delegate->onPhotoItemDeleted();
    };
    ZRAlertView::ask(kDeleteText, guarded(this, onYes));
}

void CakePhotoItem::save() {
    // It captures nothing, so the result may arrive after the place has gone.
    const auto onSaved = [](bool saved) { ZRAlertView::tell(saved ? kSavedText : kNotSavedText); };
    if (Image* canvas = loadCanvas()) BVSystemFunction().saveToAlbum(canvas, onSaved, "default");
}

Image* CakePhotoItem::loadCanvas() const {
    // Callers make sure that there is a photo, since an empty place has no path to read.
    Image* canvas = Image::createWithFile(dataItem->getCanvasPath(), UserCakeStorageManager::kLongestCanvasSide);
    if (!canvas) ZRAlertView::tell(kPhotoLostText);
    return canvas;
}
