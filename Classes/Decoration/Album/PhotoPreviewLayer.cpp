/*
 * Shows an image held in memory and lets the player save it, share it or close the preview. init()
 * fits the photo into its frame and puts up a banner ad, which onExit() takes down. Sharing leaves
 * a listener with the social network, whose answer may come on another thread; it is passed to the
 * game thread, where it closes the preview and records the share in the settings. Every way of
 * closing goes through closePreviewLayer().
 */
#include "Classes/Decoration/Album/PhotoPreviewLayer.h"

#include <algorithm>

#include "Classes/KivraFramework/BVAudioUtil.h"
#include "Classes/KivraFramework/CrossPlatformAPI/ads/BVAdsManager.h"
#include "Classes/KivraFramework/CrossPlatformAPI/social/BVSocialNetwork.h"
#include "Classes/KivraFramework/CrossPlatformAPI/systemfunction/BVSystemFunction.h"
#include "Classes/KivraFramework/ZRAlertView.h"
#include "Engine/core/GameThread.h"
#include "Engine/render/Image.h"
#include "Engine/render/Sprite.h"
#include "Engine/storage/Settings.h"
#include "Engine/ui/Text.h"

using namespace engine;

namespace {

const char* const kSharedKey = "sharePhoto";
constexpr int kNotSavedText = 10700043;
constexpr int kNotSharedText = 10700050;

}  // namespace

void PhotoPreviewLayer::showPhotoPreviewLayer(Node* parent, Image* image, std::function<void()> onClosed) {
    constexpr int kZOrder = 100;
    parent->addChild(create(image, std::move(onClosed)), kZOrder);
}

PhotoPreviewLayer* PhotoPreviewLayer::create(Image* image, std::function<void()> onClosed) {
    return make<PhotoPreviewLayer>(image, std::move(onClosed));
}

bool PhotoPreviewLayer::init(Image* photo, std::function<void()> onClosed) {
    if (!initWithCSBFile("photos.csb") || !rootNode) return false;

    // The layer holds a reference from here on, since showPhoto(), save() and share() all use the
    // image later.
    image = photo;
    closeCallback = std::move(onClosed);
    showPhoto();
    play("in");
    playSound("sounds/ui/bt_camera.mp3");

    // Widgets that the layout may lack are checked for, here and in the loop below.
    if (auto* quantity = view<ui::Text>("quantity")) quantity->setString("20");
    for (const char* name : {"photos_logo", "share_award"})
        if (Node* unused = view(name)) unused->setVisible(false);
    view("Panel")->addChild(Layer::create(), -1);

    CSUtil::setClickForWidgets(rootNode, std::bind_front(&PhotoPreviewLayer::onButtonClick, this));
    BVAdsManager::getInstance()->showBannerAds();
    return true;
}

void PhotoPreviewLayer::showPhoto() {
    Sprite* picture = Sprite::createWithTexture(Texture2D::createWithImage(image));
    // Without a texture the frame stays as it is, and the image can still be saved or shared.
    if (!picture) return;

    Node* frame = view("photos");
    const Size room = frame->getContentSize();
    picture->setPosition(room.middle());
    // The larger ratio fills the whole frame. An image of 800 by 800 in a frame of 400 by 300 has
    // ratios of 0.5 and 0.375, so it is drawn at 400 by 400 and overlaps by 50 above and below.
    // The smaller one would leave bare strips at the sides.
    picture->setScale(std::max(room.width / image->getWidth(), room.height / image->getHeight()));
    frame->addChild(picture);
}

void PhotoPreviewLayer::onExit() {
    StudioLayer::onExit();
    // The network object outlives this layer, so its listener is taken away here, whether or not
    // an answer ever came.
    BVSocialNetwork::getInstance()->setOnSocialNeworkResult({});
    BVAdsManager::getInstance()->removeBannerAds();
}

void PhotoPreviewLayer::onButtonTapped(Node* widget) {
    const std::string& name = widget->getName();
    if (name == "btn_save") {
        save();
    } else if (name == "btn_share") {
        share();
    } else if (name == "bg") {
        closePreviewLayer();
    }
}

void PhotoPreviewLayer::save() {
    playButtonSound();
    // It captures nothing of the layer, which may be closed before the saving ends.
    const auto onSaved = [](bool saved) {
        if (!saved) return ZRAlertView::tell(kNotSavedText);
        BVSystemFunction().popAlertDialog("保存成功!", "");
    };
    BVSystemFunction().saveToAlbum(image, onSaved, "default");
}

void PhotoPreviewLayer::share() {
    playButtonSound();
    BVSocialNetwork* network = BVSocialNetwork::getInstance();
    // The listener is in place before the sharing starts, so an early answer is not missed. The
    // weak reference neither keeps a closed preview alive nor lets the answer reach a destroyed
    // one.
    network->setOnSocialNeworkResult(std::bind_front(&onSocialNeworkResult, WeakRef(this)));
    if (!network->shareWithImage(image)) ZRAlertView::tell(kNotSharedText);
}

void PhotoPreviewLayer::onSocialNeworkResult(const WeakRef<PhotoPreviewLayer>& preview, int) {
    runOnGameThread([preview] {
        // The reference is tested on the game thread just before its use. Tested earlier, the
        // preview could still go before this runs.
        if (preview) preview->showSocialNeworkResultUI();
    });
}

void PhotoPreviewLayer::showSocialNeworkResultUI() {
    closePreviewLayer();
    Settings::getInstance()->setBool(kSharedKey, true);
    // The answer has been dealt with, so no later one should reach this preview.
    BVSocialNetwork::getInstance()->setOnSocialNeworkResult({});
}

// The background keeps swallowing touches meanwhile, so that a second tap cannot reach the scene below.
void PhotoPreviewLayer::closePreviewLayer() {
    // A share result can arrive while a tap is already closing the preview, and no second click is
    // played then.
    if (!dismissing) playButtonSound();
    playOutAndRemove(closeCallback);
}
