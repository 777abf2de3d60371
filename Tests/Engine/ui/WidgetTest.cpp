/*
 * Drives widgets with simulated fingers on a stage and checks what their listeners hear. The
 * fixture builds each widget into the stage's scene, and the listeners append short marks to one
 * string, so a single comparison covers which events came, how many and in what order. Googletest
 * makes a new fixture for each test, but within a test the string keeps growing, so an expected
 * value covers everything since the test began. Scrolling needs stage time to pass before its
 * resting place can be checked.
 */
#include <gtest/gtest.h>

#include "Engine/ui/Button.h"
#include "Engine/ui/CheckBox.h"
#include "Engine/ui/PageView.h"
#include "Engine/ui/ReportingScrollView.h"
#include "Engine/ui/Slider.h"
#include "Tests/Support/Stage.h"

using namespace engine;
using namespace engine::ui;

class Widgets : public testing::Test {
protected:
    // The zero anchor makes the box's origin the widget's lower left corner. Without a parent the
    // widget joins the scene, above those placed there earlier.
    template <class T>
    T* place(T* widget, Rect box, Node* parent = nullptr) {
        widget->setAnchorPoint({});
        widget->setPosition(box.origin);
        widget->setContentSize(box.size);
        (parent ? parent : stage.scene())->addChild(widget);
        return widget;
    }

    // Writes one letter for each touch event to `heard`.
    Button* button(Rect box, Node* parent = nullptr) {
        Button* made = place(Button::create(), box, parent);
        // The event type indexes the letters: b for began, m for moved, e for ended, c for
        // cancelled.
        made->addTouchEventListener([this](Ref*, Widget::TouchEventType type) { heard += "bmec"[int(type)]; });
        return made;
    }

    Stage stage;
    std::string heard;
};

TEST_F(Widgets, AButtonEndsUnderTheFingerAndCancelsAwayFromIt) {
    button({100, 100, 80, 80});
    stage.drag({110, 110}, {150, 150}, 1);
    // The button spans 100 to 180 both ways, so a release at 150 ends and one at 300 cancels. The
    // tap at 300 begins outside it and adds nothing.
    stage.drag({110, 110}, {300, 300}, 1);
    stage.tap({300, 300});
    EXPECT_EQ(heard, "bmebmc");
}

TEST_F(Widgets, APanelKeepsEveryFingerFromWhatIsBeneathWhileItIsLive) {
    button({100, 100, 80, 80});
    Layout* panel = place(Layout::create(), {0, 0, 500, 500});
    panel->setTouchEnabled(true);
    // This finger stays down on the panel, so the tap that follows shows that a second touch is
    // held back as well.
    stage.input().touchBegan(1, {400, 400});
    stage.tap({110, 110});
    EXPECT_EQ(heard, "");

    panel->setEnabled(false);
    stage.tap({110, 110});
    panel->setEnabled(true);
    panel->setVisible(false);
    stage.tap({110, 110});
    EXPECT_EQ(heard, "bebe");
}

TEST_F(Widgets, AButtonSwitchedOffUnderTheFingerDoesNotClickOrStayPressed) {
    Button* pressed = button({100, 100, 80, 80});
    stage.input().touchBegan(1, {110, 110});
    // Switching touch off drops the press for good: switching it on again before the release
    // brings no e, and no c is heard either.
    pressed->setTouchEnabled(false);
    pressed->setTouchEnabled(true);
    stage.input().touchEnded(1, {110, 110});
    EXPECT_FALSE(pressed->isHighlighted());

    // The listener removes the button during its own click, so the button has to outlive that
    // call. The second tap then finds nothing, leaving b from the first press and be from the one
    // click.
    pressed->addClickEventListener([&](Ref*) { pressed->removeFromParent(); });
    stage.tap({110, 110});
    stage.tap({110, 110});
    EXPECT_EQ(heard, "bbe");
}

TEST_F(Widgets, CheckBoxAndSliderReportOnlyWhatTheFingerChanges) {
    CheckBox* box = place(CheckBox::create(), {0, 0, 50, 50});
    box->addEventListener([&](Ref*, CheckBox::EventType type) { heard += "su"[int(type)]; });
    // Changes made by code are silent: neither this nor setPercent(80) leaves a mark.
    box->setSelected(true);
    stage.tap({10, 10});
    stage.tap({10, 10});

    Slider* slider = place(Slider::create(), {100, 0, 200, 30});
    slider->addEventListener([&](Ref*, Slider::EventType) { heard += " " + std::to_string(slider->getPercent()); });
    slider->setPercent(80);
    // The finger lands 50 along a slider 200 wide, which gives 25. The moves beyond its right end
    // are held at 100, and that is reported once, since repeats change nothing.
    stage.drag({150, 10}, {600, 10}, 3);
    EXPECT_EQ(heard, "us 25 100");
}

TEST_F(Widgets, AScrollViewTakesOverADragFromAButtonAndClipsItsTouches) {
    ScrollView* view = place(ScrollView::create(), {0, 200, 200, 200});
    view->setInnerContainerSize({200, 2000});
    button({0, 1700, 200, 200}, view);
    // At first the view shows the top of its content, so the button reaches from 100 to 300 on the
    // stage while the view starts at 200. A tap at 150 is on the button but clipped away; one at
    // 250 gets through.
    stage.tap({50, 150});
    stage.tap({50, 250});
    stage.drag({50, 250}, {50, 310}, 2);
    EXPECT_EQ(heard, "bebmmc");

    const float released = view->getInnerContainer()->getPositionY();
    stage.seconds(3);
    EXPECT_GT(view->getInnerContainer()->getPositionY(), released + 100);
    EXPECT_FALSE(view->isAutoScrolling());
}

TEST_F(Widgets, AScrollViewComesToRestWithinItsEnds) {
    for (const bool bounces : {false, true}) {
        ScrollView* view = place(ScrollView::create(), {0, 0, 200, 400});
        view->setInnerContainerSize({200, 500});
        view->setBounceEnabled(bounces);
        stage.drag({50, 300}, {50, 200});
        // The content is 100 taller than the view, so it rests between -100 and 0. Only the
        // bouncing view may be dragged beyond -100, and it has to come back.
        EXPECT_EQ(view->getInnerContainer()->getPositionY() < -100, bounces);
        stage.seconds(2);
        EXPECT_NEAR(view->getInnerContainer()->getPositionY(), -100, 0.01);

        stage.drag({50, 100}, {50, 190}, 2);
        stage.seconds(2);
        EXPECT_NEAR(view->getInnerContainer()->getPositionY(), 0, 0.01);
    }
}

TEST_F(Widgets, PagesTurnPastTheThresholdAndStopAtTheLast) {
    PageView* view = place(PageView::create(), {0, 0, 400, 300});
    view->setCustomScrollThreshold(100);
    view->addPageTurnListener([&] { heard += std::to_string(view->getCurrentPageIndex()); });
    view->addPage(Layout::create());
    view->addPage(Layout::create());

    // With a threshold of 100, -90 falls back and -110 turns to the second page, 400 further left.
    // The next drag finds no page beyond it, and the last returns to the first.
    const struct { float drag, restsAt; } cases[] = {{-90, 0}, {-110, -400}, {-150, -400}, {150, 0}};
    for (const auto& c : cases) {
        stage.drag({200, 100}, {200 + c.drag, 100});
        stage.seconds(1);
        EXPECT_NEAR(view->getInnerContainer()->getPositionX(), c.restsAt, 0.01) << c.drag;
    }
    // Two pages have indexes 0 and 1, so 2 turns nothing and adds no mark.
    view->scrollToPage(2);
    EXPECT_EQ(heard, "10");
}

TEST_F(Widgets, AReportingScrollViewTellsEachStageAndAddsUpItsAnimations) {
    struct : ScrollViewDelegate {
        void scrollViewDidScroll(ReportingScrollView* view) override { note(view->isDragging() ? 'd' : 's'); }
        void scrollViewDeaccelerateEnd(ReportingScrollView*) override { stages += 'R'; }
        void scrollViewAnimatedScrollEnd(ReportingScrollView*) override { stages += 'A'; }
        // A run of equal scroll letters is kept as one, so the result does not depend on how many
        // frames a scroll takes.
        void note(char stage) { stages += stages.ends_with(stage) ? "" : std::string(1, stage); }
        std::string stages;
    } delegate;
    ReportingScrollView* view = stage.add(ReportingScrollView::create({400, 200}));
    view->getContainer()->setContentSize({3000, 200});
    view->setDelegate(&delegate);

    stage.tap({200, 100});
    stage.drag({300, 100}, {100, 100});
    stage.seconds(2);
    // The tap alone gives the first R; the drag gives d, its glide s, and the glide's end the
    // second R.
    EXPECT_EQ(std::exchange(delegate.stages, {}), "RdsR");

    const Vec2 start = view->getContentOffset();
    // Both targets are measured from the same start and the second is set before the first has
    // moved, yet the distances add up: -30 and -200 end at -230, and each animation reports its
    // own end.
    view->setContentOffset(start + Vec2(-30, 0), true);
    view->setContentOffset(start + Vec2(-200, 0), true);
    stage.seconds(1);
    EXPECT_NEAR(view->getContentOffset().x, start.x - 230, 0.01);
    EXPECT_EQ(delegate.stages, "sAsA");
}
