#pragma once

#include "Engine/ui/ScrollView.h"

namespace engine::ui {

// Pages of the view's size, side by side. It always comes to rest on one of them.
class PageView : public ScrollView {
public:
    static PageView* create() { return make<PageView>(); }
    PageView();

    void addPage(Node* page);
    void removeAllPages();
    int getPageCount() const { return static_cast<int>(getInnerContainer()->getChildrenCount()); }

    // The page that shows, or that the view is on its way to.
    int getCurrentPageIndex() const { return current; }
    // Does nothing if there is no such page.
    void scrollToPage(int index);
    // How far a finger must drag to turn the page. Unless set, half the view's width.
    void setCustomScrollThreshold(float points) { threshold = points; }
    // Hears of each change of the current page.
    void addPageTurnListener(std::function<void()> value) { turnCallback = std::move(value); }

protected:
    void onSizeChanged() override;
    void handleReleaseLogic(Touch* touch) override;

private:
    void placePages();

    std::function<void()> turnCallback;
    std::optional<float> threshold;
    int current = 0;
};

}  // namespace engine::ui
