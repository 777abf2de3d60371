#pragma once

#include "Classes/KivraFramework/StudioLayer.h"
#include "Engine/ui/ReportingScrollView.h"

class CakeDataInfo;
class EmbryoItem;

// The cake chooser: which kind of cake, and whether to make it by hand, bake it at once for tickets or buy it baked.
// With an order in progress it shows the ordered kind alone; without one, all kinds on an endless carousel.
class EmbryoChooseLayer : public StudioLayer, public engine::ui::ScrollViewDelegate {
public:
    // Hears of the cake that was bought or baked for tickets, which is in stock by then. Making a cake by hand and
    // going back both replace the scene instead.
    using Callback = std::function<void(int cakeId)>;

    static void showInNode(engine::Node* parent, Callback callback);
    static EmbryoChooseLayer* create(Callback callback) { return engine::make<EmbryoChooseLayer>(std::move(callback)); }
    bool init(Callback callback);

    void onEnter() override;
    void openLight() { showLights(true); }
    void closeLight() { showLights(false); }

    void scrollViewDidScroll(engine::ui::ReportingScrollView* view) override;
    void scrollViewDeaccelerateEnd(engine::ui::ReportingScrollView* view) override;
    void scrollViewAnimatedScrollEnd(engine::ui::ReportingScrollView* view) override;

private:
    using StudioLayer::init;

    // Where the cakes stand in their panel, and how far apart.
    static constexpr float kCakesY = 200;
    static constexpr float kPageStep = 263;

    // Null until the carousel has first settled.
    CakeDataInfo* getCurrentCake() const;
    void initSingleCakeView();
    void updateUIStatus();
    void showLights(bool on);

    void onButtonTapped(engine::Node* button) override;
    void makeByHand(const CakeDataInfo& cake);
    void bakeForTickets(const CakeDataInfo& cake);
    void buy(const CakeDataInfo& cake);
    void dismiss(int cakeId);
    void backToShop();

    // The carousel, in EmbryoChooseLayerCarousel.cpp.
    void initScrollView();
    void adjustPositionOnEnter();
    void resetContentOffsetIfNeeded();
    void calcEmbryoPositionAndScales();
    void selectNearestItem();
    void autoAdjustPosition();
    void slideBy(float distance);
    void turnPage(int direction);
    void onEmbryoStartMove();
    void onEmbryoEndMove();

    // 0 without an order.
    int orderCakeId = 0;
    Callback cakeChosenCallback;
    engine::ui::ReportingScrollView* scrollView = nullptr;
    EmbryoItem* selectedItem = nullptr;
    int runningSlides = 0;
};
