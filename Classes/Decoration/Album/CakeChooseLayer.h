/*
 * Declares the layer that stands between the pages and the album: it is the delegate of each page
 * it creates, and gets the id of the tapped cake from them.
 */
#pragma once

#include "Classes/Decoration/Album/PageItemDelegate.h"
#include "Classes/KivraFramework/StudioLayer.h"

namespace engine::ui {
class PageView;
}
class PageItem;

// The cake book: a card for each kind of cake, which opens that cake's photo album.
class CakeChooseLayer : public StudioLayer, public PageItemDelegate {
public:
    // The parent's children hold the layer from here on, and the caller gets no pointer to it.
    static void show(engine::Node* parent) { parent->addChild(create(), engine::kTopZOrder); }
    static CakeChooseLayer* create() { return engine::make<CakeChooseLayer>(); }
    bool init() override;

    void onEnter() override;
    bool onBackKeyDown() override { return false; }
    void onPageItemClick(engine::ui::Widget* card, int cakeId) override;
    void close();

private:
    void initRoleSpine();
    void createPageView();
    void doLayout();
    PageItem* createPage(const std::vector<int>& cakeIds);
    void onPageViewTurned();
    void onButtonTapped(engine::Node* button) override;

    // Set by init(), and needed by all that runs from onEnter() on.
    engine::ui::PageView* pageView = nullptr;
};
