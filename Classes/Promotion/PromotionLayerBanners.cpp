// The strip of banners. It holds three copies of them, and at either end jumps to the same view of another copy.
#include <algorithm>
#include <cmath>

#include "Classes/KivraFramework/Screen.h"
#include "Classes/Promotion/PromotionLayer.h"
#include "Engine/render/TextureCache.h"
#include "Engine/ui/Button.h"

using namespace engine;
using kivraFramework::SCREEN_SIZE;

namespace {

constexpr float kStripFromTop = 70;
constexpr float kStripHeight = 300;
constexpr int kCopies = 3;
constexpr int kGap = 20;

constexpr const char* kAutoScrollKey = "updateAdsImage";
constexpr float kSecondsPerBanner = 5;
constexpr float kSlideSeconds = 0.3f;

bool lacksPicture(const BannerAdsInfo& banner) {
    return !banner.hasImage() || !TextureCache::getInstance()->addImage(banner.getAdsImageLocalFilePath());
}

}  // namespace

void PromotionLayer::createAdsImageScrollView() {
    bannerView = CustomEventScrollView::create({SCREEN_SIZE.width, kStripHeight});
    bannerView->setDirection(ui::ScrollView::Direction::Horizontal);
    bannerView->setDelegate(this);
    bannerView->setAnchorPoint({0.5f, 1});
    bannerView->setPosition(SCREEN_SIZE.width / 2, SCREEN_SIZE.height - kStripFromTop);
    addChild(bannerView, kControlsZ);
}

void PromotionLayer::initAdsImageScrollView() {
    // A button with no picture has no width, which would throw the others out of step.
    std::erase_if(banners, lacksPicture);

    bannerView->removeAllChildren();
    for (std::size_t k = 0; k < kCopies * banners.size(); ++k) {
        const BannerAdsInfo& banner = banners[k % banners.size()];
        auto* button = ui::Button::create(banner.getAdsImageLocalFilePath(), banner.getAdsImageLocalFilePath());
        bannerWidth = static_cast<int>(button->getContentSize().width);
        button->setName(banner.getPackageNamge());
        button->setPosition(bannerWidth / 2 + kGap + (bannerWidth + kGap) * k, kStripHeight / 2);
        setClickForBtns(button);
        bannerView->addChild(button);
    }
    bannerView->setInnerContainerSize({kCopies * getCopyWidth() + kGap, kStripHeight});
    onScrollViewTouchEnd();
}

float PromotionLayer::getCopyWidth() const { return banners.size() * (bannerWidth + kGap); }

float PromotionLayer::getStripEnd() const {
    return bannerView->getContentSize().width - bannerView->getInnerContainerSize().width;
}

void PromotionLayer::onScrollViewtouchBegin() { unschedule(kAutoScrollKey); }

void PromotionLayer::onScrollViewTouchEnd() {
    adjustAdsImageItem();
    startAutoScroll(kSecondsPerBanner);
}

void PromotionLayer::startAutoScroll(float interval) {
    schedule([this](float) { updateAdsImage(); }, interval, kAutoScrollKey);
}

void PromotionLayer::updateAdsImage() {
    slideStripTo(bannerView->getInnerContainer()->getPositionX() - (bannerWidth + kGap));
}

void PromotionLayer::adjustAdsImageItem() {
    Node* strip = bannerView->getInnerContainer();
    const auto buttons = strip->getChildren();
    if (buttons.empty()) return;
    const auto offCentre = [](const Node* button) { return button->getWorldPosition().x - SCREEN_SIZE.width / 2; };
    const Node* nearest =
        std::ranges::min(buttons, {}, [&](const Node* button) { return std::abs(offCentre(button)); });

    // The first banners cannot come as far right as the centre, but their twins in the second copy can.
    float target = strip->getPositionX() - offCentre(nearest);
    if (target >= 0 && strip->getPositionX() - getCopyWidth() > getStripEnd()) {
        strip->setPositionX(strip->getPositionX() - getCopyWidth());
        target -= getCopyWidth();
    }
    slideStripTo(target);
}

void PromotionLayer::slideStripTo(float x) {
    if (getStripEnd() < 0) bannerView->scrollToPercentHorizontal(x / getStripEnd() * 100, kSlideSeconds, true);
}

void PromotionLayer::onScrollViewScrolling() {
    Node* strip = bannerView->getInnerContainer();
    const float x = strip->getPositionX();
    const float end = getStripEnd();
    if (x < 0 && x > end) return;

    // Where one copy does not fill the screen, a jump of two would land beyond the other end.
    for (const int copies : {2, 1}) {
        const float jump = copies * getCopyWidth();
        const float landing = x >= 0 ? x - jump - kGap : x + jump;
        if (landing < 0 && landing > end) return strip->setPosition(landing, 0);
    }
}
