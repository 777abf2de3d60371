/*
 * Drives layers, popups, alerts, the loading layer and toasts through a Game, with taps, key
 * presses and time that the tests control. Effects are seen from outside: counters and strings
 * filled by callbacks, texts and pictures found on the stage, and weak references that turn null
 * once a node is destroyed. Several tests act while something is closing or loading, so the order
 * of taps and waits matters.
 */
#include <gtest/gtest.h>

#include "Classes/KivraFramework/PopupBase.h"
#include "Classes/KivraFramework/Util/UIHelper.h"
#include "Classes/KivraFramework/ZRAlertView.h"
#include "Classes/KivraFramework/ZarnicLoadingLayer.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/Text.h"
#include "Tests/Support/Game.h"
#include "Tests/Support/LogCapture.h"

using namespace engine;

namespace {

KFLayer* addBackListener(Node* parent, std::string& asked, char name, bool consumes) {
    auto* layer = make<KFLayer>();
    // Appending leaves the string non-empty, so the result is simply the value of consumes. The
    // string is held by reference and must outlive the layer.
    layer->setBackFunc([&asked, name, consumes] { return !(asked += name).empty() && consumes; });
    parent->addChild(layer);
    return layer;
}

// A button under everything, which counts the taps that get through to it.
void addFloor(Game& game, int& taps) {
    auto* floor = ui::Button::create();
    floor->setContentSize(game.getScreenSize());
    floor->setPosition(game.getScreenSize().middle());
    floor->addClickEventListener([&taps](Ref*) { ++taps; });
    game.scene()->addChild(floor);
}

// A popup whose buttons reach its handler, which counts the taps that it hears.
class CountingPopup : public PopupBase {
public:
    // Fails when the layout cannot be loaded; otherwise the buttons are wired to onButtonTapped
    // before the entrance plays.
    bool init() override {
        if (!initWithCSBFile("public_popup.csb")) return false;
        setClickForBtns(rootNode);
        play("in");
        return true;
    }
    void onButtonTapped(Node*) override { ++taps; }
    void playOut() { playOutAndRemove(); }

    int taps = 0;
};

}  // namespace

TEST(BackKey, GoesFromTheNewestLayerToTheFirstThatTakesIt) {
    Game game;
    std::string asked;
    addBackListener(game.scene(), asked, 'a', true);
    KFLayer* taker = addBackListener(game.scene(), asked, 'b', true);
    addBackListener(game.scene(), asked, 'c', false);
    // The alert is the newest layer but lets the key pass. The first press asks c and then b,
    // which takes it; with b gone, the second asks c and then a.
    ZRAlertView::show("?", "", true, {});
    game.back();
    taker->removeFromParent();
    game.back();
    EXPECT_EQ(asked, "cbca");
}

TEST(StudioLayer, AMissingLayoutIsAnEmptyLayer) {
    Game game;
    StudioLayer* layer = StudioLayer::createWithCSB("no_such.csb");
    ASSERT_TRUE(layer);
    EXPECT_FALSE(layer->findViewByName(layer, "btn_ok"));
}

TEST(StudioLayer, KeepsOneBackgroundCentredAndTriesAgainAfterAMissingPicture) {
    Game game;
    StudioLayer* layer = StudioLayer::createWithCSB("no_such.csb");
    game.scene()->addChild(layer);
    // The missing picture must not block the one after it, and love.png must replace jewel.png,
    // not lie over it.
    for (const char* picture : {"gone.png", "ui_public/public/icon/jewel.png", "ui_public/public/icon/love.png"})
        layer->setBackground(picture);
    EXPECT_FALSE(drive::findImage("icon/jewel.png"));
    const Node* background = drive::findImage("icon/love.png");
    ASSERT_TRUE(background);
    EXPECT_EQ(drive::middleOf(background), game.getScreenSize().middle());
}

TEST(CSUtil, FindsOnlyTheFirstOfANameAndWiresOnlyOuterButtons) {
    Game game;
    Node* root = game.scene();
    root->addChild(ui::Text::create("first"), 0, "twin");
    ui::Button* outer = ui::Button::create("ui_public/public/button/btn_map.png");
    ui::Button* inner = ui::Button::create("ui_public/public/button/btn_map.png");
    outer->setPosition(200, 200);
    inner->setPosition(300, 0);
    root->addChild(outer, 0, "twin");
    outer->addChild(inner);
    // The first node named twin is a text and the search ends there, so asking for a button gives
    // null although a button of that name follows.
    EXPECT_TRUE(CSUtil::findViewByName<ui::Text*>(root, "twin"));
    EXPECT_FALSE(CSUtil::findViewByName<ui::Button*>(root, "twin"));

    std::vector<Ref*> heard;
    const auto listen = [&](Ref* sender, ui::Widget::TouchEventType type) {
        if (type == ui::Widget::TouchEventType::Ended) heard.push_back(sender);
    };
    // The second wiring replaces the first on outer, which is therefore heard once per round. Of
    // the two helpers only setClickForWidgets reaches inner, which sits inside another button.
    for (auto wire : {CSUtil::setClickForBtns, CSUtil::setClickForWidgets}) {
        wire(root, listen);
        game.tap(outer);
        game.tap(inner);
    }
    EXPECT_EQ(heard, (std::vector<Ref*>{outer, outer, inner}));
}

TEST(PopupBase, ClosesOnceOnATapOutsideItsPanel) {
    Game game;
    int closings = 0;
    const WeakRef<PopupBase> popup = StudioLayer::showOnTop(
        makeWith<PopupBase>([](PopupBase& layer) { return layer.initWithCSBFile("public_popup.csb"); }));
    popup->setOnPopupEventFuction([&](PopupEvent event) { closings += event == PopupEvent::CLOSED; });

    game.tap(game.getScreenSize().middle());
    game.seconds(1);
    EXPECT_TRUE(popup);

    game.tap(Vec2(5, 5));
    // This tap lands while the popup is already closing and must not report a second CLOSED.
    game.tap(Vec2(5, 5));
    game.seconds(1);
    EXPECT_FALSE(popup);
    EXPECT_EQ(closings, 1);
}

TEST(PopupBase, HearsNoButtonOnceItIsOnItsWayOut) {
    const struct {
        const char* way;
        void (*close)(CountingPopup&);
    } cases[] = {
        {"dismiss", [](CountingPopup& popup) { popup.dismiss(); }},
        {"play out", [](CountingPopup& popup) { popup.playOut(); }},
    };
    Game game;
    for (const auto& c : cases) {
        const WeakRef<CountingPopup> popup = StudioLayer::showOnTop(make<CountingPopup>());
        game.tap(game.waitStill("btn_ok"));
        c.close(*popup);
        // The popup still exists here, on its way out, and must not count this tap; its 1 comes
        // from the tap before closing.
        game.tap("btn_ok");
        EXPECT_EQ(popup->taps, 1) << c.way;
        game.seconds(1);
        EXPECT_FALSE(popup) << c.way;
    }
}

TEST(ZRAlertView, AnswersOnceAndOnlyForOk) {
    Game game;
    const struct {
        std::vector<const char*> taps;
        int answers;
    } cases[] = {{{"btn_ok", "btn_ok"}, 1}, {{"btn_cancel", "btn_ok"}, 0}};
    for (const auto& c : cases) {
        int answers = 0;
        ZRAlertView::show("Leave?", "", true, [&](bool) { ++answers; });
        game.waitStill("btn_ok");
        // A tap outside the buttons leaves the alert open, so its text can still be read.
        game.tap(Vec2(5, 5));
        EXPECT_EQ(game.text("text_content"), "Leave?");
        for (const char* name : c.taps) game.tap(name);
        // The callback holds answers by reference, so the alert has to be gone before this turn of
        // the loop ends.
        game.waitGone("ZRAlertView");
        EXPECT_EQ(answers, c.answers);
    }
}

TEST(ZRAlertView, TakesAwayAFingerThatRestsBeneathIt) {
    Game game;
    int taps = 0;
    addFloor(game, taps);
    game.down(0, {100, 100});
    ZRAlertView::show("Leave?", "", true, {});
    // Lifting the finger would click the button below if the alert had left the touch with it.
    game.up(0);
    EXPECT_EQ(taps, 0);
}

TEST(ZarnicLoadingLayer, CarriesItselfOverToTheNextSceneAndLetsNoTouchThrough) {
    Game game;
    int taps = 0;
    addFloor(game, taps);
    const WeakRef<Scene> first = game.scene();
    const WeakRef<Scene> next = Scene::create();
    ZarnicLoadingLayer::show(next, 1);
    game.tap(Vec2(100, 100));

    game.waitUntil([&] { return !first; }, "the swap");
    EXPECT_EQ(game.scene(), next);
    // The first button went with the old scene, so the new one needs its own for a tap that gets
    // through to be counted.
    addFloor(game, taps);
    game.seconds(0.9f);
    game.tap(Vec2(100, 100));
    EXPECT_EQ(taps, 0);

    game.waitGone("ZarnicLoadingLayer");
    game.tap(Vec2(100, 100));
    EXPECT_EQ(taps, 1);
    // Opening another scene must free this one, which shows that the loading layer left no
    // reference to it behind.
    game.open(Scene::create());
    EXPECT_FALSE(next);
}

TEST(ZarnicLoadingLayer, LetsGoOfAFingerThatRestsOnAButton) {
    Game game;
    int taps = 0;
    addFloor(game, taps);
    game.down(0, {100, 100});
    ZarnicLoadingLayer::show(Scene::create(), 1);
    game.up(0);
    EXPECT_EQ(taps, 0);
}

TEST(ZarnicLoadingLayer, AsksForAnAdOnBothScenesOfEveryThirdLoad) {
    Game game;
    std::vector<int> requests;
    for (int load = 1; load <= 5; ++load) {
        // A new capture for each load keeps the counts apart: loads 2 and 5 ask twice, once per
        // scene, and the others not at all.
        const LogCapture log;
        ZarnicLoadingLayer::show(Scene::create(), 0);
        game.waitGone("ZarnicLoadingLayer");
        requests.push_back(log.count("show interstitial"));
    }
    EXPECT_EQ(requests, (std::vector{0, 2, 0, 0, 2}));
}

TEST(UIHelper, AGainToastShowsItsPictureAndSignedCountAndGoes) {
    Game game;
    // A count above zero is led by a slash, while zero and below are led by a dot, with the minus
    // sign kept.
    const std::pair<int, const char*> cases[] = {{5, "/5"}, {0, ".0"}, {-3, ".-3"}};
    for (const auto& [count, shown] : cases) {
        UIHelper::showGetHint("ui_public/public/icon/jewel.png", count);
        game.frames();
        EXPECT_EQ(game.text("price"), shown);
        EXPECT_TRUE(drive::findImage("icon/jewel.png"));
        EXPECT_FALSE(drive::find("currency_icon"));
        // The next toast uses the same name, so this one has to go before the text is read again.
        game.waitGone("price");
    }
}
