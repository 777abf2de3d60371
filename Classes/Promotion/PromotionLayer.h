#pragma once

#include <vector>

#include "Classes/KivraFramework/StudioLayer.h"
#include "Classes/Promotion/BannerAdsInfo.h"
#include "Classes/Promotion/CustomEventScrollView.h"
#include "Classes/Promotion/PromotionDataInfo.h"

// The full-screen page of our other apps: an endless strip of banners above a list. It shows the promotion as that
// was when the page was built. Each banner and install button is named after the package whose store page it opens.
class PromotionLayer : public StudioLayer, public CustomScrollViewEventDelegate {
public:
    static void show() { showOnTop(create()); }
    static PromotionLayer* create() { return engine::make<PromotionLayer>(); }
    bool init() override;
    void dismiss();

    void onEnter() override;
    void onButtonTapped(engine::Node* button) override;

    void onScrollViewtouchBegin() override;
    void onScrollViewScrolling() override;
    void onScrollViewTouchEnd() override;

private:
    static constexpr int kControlsZ = 101;

    void createHeader();
    void createAppListScrollView();
    void initAppListScrollView();
    engine::Node* createAppItem(const PromotionDataInfo& app, engine::Size size);

    // The strip: PromotionLayerBanners.cpp.
    void createAdsImageScrollView();
    void initAdsImageScrollView();
    void startAutoScroll(float interval);
    void updateAdsImage();
    void adjustAdsImageItem();
    void slideStripTo(float x);
    // The width of one set of the banners, with their gaps.
    float getCopyWidth() const;
    // The container's x at the strip's right end. At the left end it is 0.
    float getStripEnd() const;

    engine::ui::ScrollView* appView = nullptr;
    CustomEventScrollView* bannerView = nullptr;
    std::vector<PromotionDataInfo> apps;
    std::vector<BannerAdsInfo> banners;
    int bannerWidth = 0;
};
