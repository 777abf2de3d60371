// The buttons, and the two ways in which a finished cake leaves: boxed for its customer, or as a photo.
#include "Classes/Decoration/Album/PhotoPreviewLayer.h"
#include "Classes/Decoration/Album/UserCakeStorageManager.h"
#include "Classes/Decoration/CakeView.h"
#include "Classes/Decoration/DecorateCoach.h"
#include "Classes/Decoration/DecorateScene.h"
#include "Classes/GameData/CakeDataManager.h"
#include "Classes/KivraFramework/Screen.h"
#include "Classes/KivraFramework/Util/ImageCaptureUtils.h"
#include "Classes/Ways.h"
#include "Engine/action/Actions.h"
#include "Engine/layout/ActionTimeline.h"
#include "Engine/render/Image.h"
#include "Engine/scene/Director.h"
#include "Engine/storage/Settings.h"

using namespace engine;
using kivraFramework::DESIGN_SIZE;
using kivraFramework::SCREEN_SIZE;

namespace {

constexpr int kTextCakeIsNotKept = 10700005;
constexpr const char* kFirstDecorateKey = "isFirstDecorate";
constexpr const char* kPhotoKey = "photo";

// That of the controls, which came earlier, and of the photo preview, which comes later.
constexpr int kBelowPreviewZOrder = 100;
constexpr int kBoxFloorZOrder = 100;

constexpr float kClearSeconds = 0.3f;
constexpr Vec2 kOutOfSight{0, 320};

constexpr Size kPictureMargin = UserCakeStorageManager::kPictureMargin;
constexpr Size kPhotoSize{960, 640};
constexpr float kServedPictureScale = 0.25f;
constexpr Color4F kOpaqueWhite{1, 1, 1, 1};
constexpr Color4F kNothing{0, 0, 0, 0};

void returnToShop() { ways::toShop(ways::curtain(1)); }

}  // namespace

void DecorateScene::onButtonTapped(Node* button) {
    const std::string& tapped = button->getName();
    const bool isPrevious = tapped.find("btn_previous") != std::string::npos;
    if (tapped == "btn_back") {
        ways::askToGoBackToShop(kTextCakeIsNotKept);
    } else if (isPrevious || tapped.find("btn_next") != std::string::npos) {
        stepBy(isPrevious ? -1 : 1);
        playButtonSound();
    } else if (tapped == "btn_affirm") {
        finish();
    }
}

void DecorateScene::finish() {
    // From here on the cake stays as it is photographed and paid for, whatever other fingers are doing.
    setControlBtnsEnable(false);
    view<ui::Widget>("btn_back")->setTouchEnabled(false);
    returnItemInHand();
    Director::getInstance()->getEventDispatcher()->endAllTouches();
    const bool isOrdered = CakeDataManager::getInstance()->getCurrentUserRequirement();
    addChild(Layer::createTouchBlocker(), isOrdered ? kTopZOrder : kBelowPreviewZOrder);

    cakeView->syncCakeCandyAndSmearItemData();
    clearTable();
    storePhoto();

    if (isOrdered) return showDeocrateCompleteAnimation([this] { serve(); });
    Settings* settings = Settings::getInstance();
    if (settings->getBool(kFirstDecorateKey, true)) settings->setBool(kFirstDecorateKey, false);
    // A tap comes before the frame's schedules, so this is called still in this frame, and the photo is taken in the
    // next one.
    scheduleOnce([this] { inNextFrame([this] { captureCakeImage(returnToShop); }); }, 0, kPhotoKey);
}

// For a schedule's callback, which the frame's schedules have passed by then. Each of the photo's steps takes a frame
// of its own, so that no frame draws and reads back all three pictures.
void DecorateScene::inNextFrame(Callback step) { scheduleOnce(std::move(step), 0, kPhotoKey); }

// Leaves the cake alone on the screen. Anything else would lie across its box, or its photo.
void DecorateScene::clearTable() {
    cakeView->removeControlAreaTip();
    coach->clear();
    playThen("ui_out", {});
    switchStepButton(previousButton, false, {});
    for (Node* overhead : {currencyUi, getChildByName("FreeCoinUILayer")})
        if (overhead) overhead->runAction(act::eased(act::moveBy(kClearSeconds, kOutOfSight), ease::backIn));
}

void DecorateScene::storePhoto() {
    RenderTexture* canvas = ImageCaptureUtils::captureNodeImage(cakeView, Vec2(), 1, kPictureMargin, kOpaqueWhite);
    RenderTexture* thumbnail = ImageCaptureUtils::captureNodeImage(cakeView, UserCakeStorageManager::kThumbnailSize,
                                                                   Vec2(), kPictureMargin, kNothing);
    if (!canvas || !thumbnail) return;
    UserCakeStorageManager::getInstance()->storeCakeImage(cakeId, canvas->newImage(), thumbnail->newImage());
}

void DecorateScene::serve() {
    auto served = std::make_unique<TaskResult>(cakeId, cakeView->getCakeDecorations());
    if (const RenderTexture* picture =
            ImageCaptureUtils::captureNodeImage(cakeView, Vec2(), kServedPictureScale, kPictureMargin, kNothing))
        served->picture = picture->getTexture();
    CakeDataManager::getInstance()->serveCake(std::move(served));
    returnToShop();
}

void DecorateScene::showDeocrateCompleteAnimation(Callback callback) {
    playOnTop("tip_complete.csb", cakeView->getPosition(), [this, callback] { showCakePackingAnimation(callback); });
}

void DecorateScene::showCakePackingAnimation(Callback callback) {
    Sprite* floor = Sprite::create("ui_public/makecake/decorate/pack_2.png");
    if (!floor) return showboxInAnimation(callback);
    floor->setPosition(cakeView->getPositionX(), -floor->getContentSize().height / 2);
    floor->setScale(1.2f);
    addToBgLayer(floor, kBoxFloorZOrder);
    floor->runAction(act::then(act::moveTo(0.5f, cakeView->getPosition() - Vec2(0, 250)),
                               [this, callback] { showboxInAnimation(callback); }));
}

void DecorateScene::showboxInAnimation(Callback callback) {
    playOnTop("makecake_pack.csb", cakeView->getPosition() - Vec2(0, 300), std::move(callback));
    playSound("sounds/RuziRozuviv/BroomSweeping.mp3");
}

void DecorateScene::playOnTop(const std::string& layout, Vec2 place, Callback then) {
    Node* node = CSUtil::createNode(layout);
    ActionTimeline* animation = CSUtil::createActionTimeLine(node);
    if (!animation) return then();
    node->setPosition(place);
    addChild(node, kTopZOrder);
    animation->playThen("in", std::move(then));
}

// The photo shows the table, the logo and the cake, which for once stands in the middle.
void DecorateScene::captureCakeImage(Callback callback) {
    Sprite* logo = Sprite::create();
    logo->setTexture("ui_public/loading/logo.png");
    logo->setScale(0.6f);
    logo->setAnchorPoint({1, 0});
    logo->setPosition(SCREEN_SIZE.middle() + Vec2(DESIGN_SIZE.width / 2, -DESIGN_SIZE.height / 2));
    addToContentLayer(logo, kTopZOrder);
    const float cakeX = cakeView->getPositionX();
    cakeView->setPositionX(SCREEN_SIZE.width / 2);

    const RefPtr<RenderTexture> photo = ImageCaptureUtils::captureScreenWithSize({bgLayer, contentLayer}, kPhotoSize);
    logo->removeFromParent();
    cakeView->setPositionX(cakeX);

    if (!photo) return callback();
    // By the next frame the picture has been drawn, and its pixels come back without a wait.
    inNextFrame([this, photo, callback = std::move(callback)] {
        PhotoPreviewLayer::showPhotoPreviewLayer(this, photo->newImage(), callback);
    });
}
