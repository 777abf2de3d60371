#pragma once

#include "Engine/ui/ScrollView.h"

class CustomScrollViewEventDelegate {
public:
    virtual void onScrollViewtouchBegin() = 0;
    virtual void onScrollViewScrolling() = 0;
    // Comes once after each release, when the content is at rest, unless another press comes first.
    virtual void onScrollViewTouchEnd() = 0;

protected:
    ~CustomScrollViewEventDelegate() = default;
};

// A scroll view that reports a press, each move of its content, and the end of the glide that follows a release.
class CustomEventScrollView : public engine::ui::ScrollView {
public:
    static CustomEventScrollView* create(engine::Size size);
    bool init(engine::Size size);

    // The delegate is not owned. Null turns the reports off.
    void setDelegate(CustomScrollViewEventDelegate* value) { delegate = value; }
    // Does nothing, as the view needs the one callback itself.
    void addEventListener(Callback) override {}

protected:
    void handlePressLogic(engine::Touch* touch) override;
    void handleReleaseLogic(engine::Touch* touch) override;

private:
    void scrollViewCallback(EventType event);
    void checkScrollEnd();

    CustomScrollViewEventDelegate* delegate = nullptr;
};
