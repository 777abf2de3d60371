/*
 * Shows the promotion button, page and banner strip in a running game and reads the outcome from
 * node positions, image names, log lines and dialogs. Most tests publish a document, start the
 * game on that server, wait until the promotion is prepared, and then open a screen and let time
 * pass or touch it. Banners and icons are recognised by package name, which the server also uses
 * in their image paths. The last test puts the scroll view alone on a stage to check the order of
 * its reports.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Classes/Promotion/PromotionLayer.h"
#include "Classes/Promotion/PromotionUILayer.h"
#include "Engine/storage/FileUtils.h"
#include "Tests/Classes/Promotion/PromotionServer.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/Stage.h"

using namespace engine;
using namespace promotion;

namespace {

// The icon of package a is cached as a.png, so the stem is the package name.
std::string shownIcon() { return std::filesystem::path(drive::imageOf(drive::find("btn_more/icon"))).stem(); }

// The name of the banner at the centre of the screen, to within the given distance.
std::string centredBanner(Game& game, float tolerance = 1) {
    for (Node* button : drive::find<CustomEventScrollView>()->getInnerContainer()->getChildren())
        if (std::abs(drive::middleOf(button).x - game.getScreenSize().width / 2) < tolerance) return button->getName();
    return "none";
}

Vec2 stripMiddle() { return drive::middleOf(drive::find<CustomEventScrollView>()); }

}  // namespace

TEST(MoreGames, WaitsForThePromotionThenShowsEachAppInTurn) {
    Server server;
    server.publish({}, {"a", "new", "c"});
    Game game(server.save());
    EXPECT_FALSE(PromotionUILayer::showInNode(game.scene(), {}));
    // Unlike showInNode, which declines while nothing is prepared, a layer added by hand stays and
    // brings up its button later without another call.
    game.scene()->addChild(PromotionUILayer::create({}));
    EXPECT_FALSE(drive::find("btn_more"));
    awaitPrepared(game);

    EXPECT_EQ(drive::middleOf(game.waitStill("btn_more")), Vec2(game.getScreenSize().width - 80, 100));
    // Looks at 0, 8, 16 and 24 seconds; the fourth finds the turn back at the first app.
    for (const std::string name : {"a", "new", "c", "a"}) {
        EXPECT_EQ(shownIcon(), name);
        EXPECT_EQ(drive::find("promotion_new") != nullptr, name == "new");
        game.seconds(8);
    }

    game.open(Scene::create());
    ASSERT_TRUE(PromotionUILayer::showInNode(game.scene(), {100, 100}));
    // The turn outlives the layer: after 32 seconds the old one had reached "new", so the next one
    // starts with "c".
    EXPECT_EQ(shownIcon(), "c");
    EXPECT_LT(drive::middleOf(drive::find("btn_more")).x, 0);
}

TEST(MoreGames, StaysAwayUnlessTheServerEnablesIt) {
    Server server;
    server.publish({}, {"a"});
    // Replaces the published document with one that has no "enable" field. It still counts as
    // prepared, but nothing is shown.
    server.serve(kDocumentPath, wrap(R"({"infos": [)" + app("a") + "]}"));
    Game game(server.save());
    awaitPrepared(game);
    EXPECT_FALSE(PromotionUILayer::showInNode(game.scene(), {}));
}

TEST(PromotionPage, OpensStorePagesUntilItIsClosed) {
    Server server;
    // Packages that are named like nodes of the page.
    server.publish({"ad", "broken"}, {"btn_close", "icon", "third"});
    // A banner whose image cannot be decoded gets no node on the page.
    server.serve("/ads/broken_ad.png", "no image");
    Game game(server.save());
    awaitPrepared(game);
    PromotionUILayer::showInNode(game.scene(), {});
    game.tapWhenStill("btn_more");
    game.seconds(1);
    EXPECT_FALSE(drive::find("broken"));

    const auto items = drive::findAll("Panel_1");
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(drive::middleOf(items[1]).y, game.getScreenSize().height - 460);
    // Two items to a row: the third sits 130 below the first.
    EXPECT_EQ(drive::middleOf(items[2]), drive::middleOf(items[0]) - Vec2(0, 130));

    const LogCapture log;
    game.tap(stripMiddle());
    // Searched for inside the first item, as the page has a close button of the same name. This
    // tap must open a store page and leave the page open.
    game.tap(drive::find("btn_close", items[0]));
    game.tap("third");
    for (const std::string package : {"ad", "btn_close", "third"})
        EXPECT_EQ(log.count("goto store------->" + package), 1) << package;
    EXPECT_EQ(game.host().takeDialogs().size(), 3u);

    // Looks among the layer's direct children, so it gets the page's own button and not the item
    // named btn_close.
    game.tap(drive::find<PromotionLayer>()->getChildByName("btn_close"));
    EXPECT_FALSE(drive::find<PromotionLayer>());
    EXPECT_TRUE(FileUtils::getInstance()->getMissingFiles().empty());
}

TEST(PromotionPage, HostileWordsAndPicturesCanBeDrawnAndTapped) {
    const auto repeated = [](const std::string& piece) {
        return fmt::to_string(fmt::join(std::vector(300, piece), ""));
    };
    std::vector<std::string> apps;
    // Each piece is repeated 300 times as JSON text: line feeds, wide letters with no place to
    // break, half of a surrogate pair, and a format specifier followed by a null character.
    for (const std::string& words : {repeated("\\n"), repeated("WWW"), repeated("\\uDC00"), repeated("%n\\u0000")})
        apps.push_back(fmt::format(
            R"({{"packagename": "{0}", "iconurl": "/thin.png", "appname": "{0}", "description": "{0}"}})", words));
    Server server;
    server.serve(kDocumentPath, document({R"({"packagename": "", "adsimageurl": "/thin.png"})"}, apps));
    server.serve("/thin.png", png(1, 2048));
    Game game(server.save());
    awaitPrepared(game);
    PromotionLayer::show();
    game.seconds(6);
    game.setDrawing(true);

    const auto items = drive::findAll("Panel_1");
    ASSERT_EQ(items.size(), apps.size());
    for (Node* item : items) game.tap(drive::find("Button", item));
    EXPECT_EQ(game.host().takeDialogs().size(), apps.size());
}

TEST(PromotionPage, TheStripGoesRoundWithOneBannerAtTheCentre) {
    const struct {
        std::vector<std::string> banners;
        int width;
    } cases[] = {{{"a", "b", "c"}, 600}, {{"a", "b"}, 401}, {{"a"}, 600}, {{"a", "b"}, 1200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} of {}", c.banners.size(), c.width));
        inOwnProcess([&] {
            Server server;
            server.publish(c.banners, {}, c.width);
            Game game(server.save());
            awaitPrepared(game);
            PromotionLayer::show();
            game.seconds(1);
            // The strip may start at any banner. If none is centred, this is the list's size, and
            // step 0 then fails because "none" matches no banner.
            const std::size_t first = std::ranges::find(c.banners, centredBanner(game)) - c.banners.begin();
            for (std::size_t step = 0; step < 12; ++step, game.seconds(5))
                ASSERT_EQ(centredBanner(game), c.banners[(first + step) % c.banners.size()]) << "step " << step;
        });
    }
}

TEST(PromotionPage, TheStripWaitsWhileHeldAndCanBeDraggedWithoutEnd) {
    Server server;
    server.publish({"a", "b", "c"}, {"a"});
    Game game(server.save());
    awaitPrepared(game);
    PromotionLayer::show();
    game.seconds(1);

    const LogCapture log;
    // The published banner width of 600 plus a gap of 20.
    const float pitch = 620;
    std::string seen;
    for (const float way : {-1, 1}) {
        for (int i = 0; i < 7; ++i) {
            // Going left, the finger moves from 350 right of the middle to 220 left of it. That is
            // 570, which is 50 short of a pitch, so the strip has to settle the rest by itself.
            const Vec2 start = stripMiddle() - Vec2(way * pitch / 2 - 40, 0);
            game.down(0, start);
            game.glide(0, start + Vec2(way * (pitch - 50), 0), 30);
            // Longer than the five seconds between steps, so a strip that did not wait would move
            // under the finger.
            game.seconds(6);
            game.up(0);
            game.seconds(1);
            seen += centredBanner(game);
        }
    }
    // From a, seven drags one way end at b, and seven back end at a. Both runs pass the ends of
    // the three banners.
    EXPECT_EQ(seen,
              "bcabcab"
              "acbacba");
    game.seconds(5);
    EXPECT_EQ(centredBanner(game), "b");
    EXPECT_EQ(log.count("goto store"), 0);
}

TEST(PromotionPage, EmptyListsAreSafe) {
    inOwnProcess([] {
        Game game;
        PromotionLayer::show();
        game.drag(stripMiddle(), stripMiddle() - Vec2(300, 0));
        // Time for two steps of the strip, which has nothing to move.
        game.seconds(11);
        EXPECT_EQ(drive::find<CustomEventScrollView>()->getInnerContainer()->getPosition(), Vec2());
    });

    Server server;
    server.publish({"a"}, {});
    Game game(server.save());
    awaitPrepared(game);
    PromotionUILayer::showInNode(game.scene(), {});
    // Time for two turns of the icon, which keeps its default picture as there are no apps.
    game.seconds(17);
    EXPECT_EQ(shownIcon(), "promotion_icon");
}

TEST(CustomEventScrollView, ReportsEachReleaseOnceItsContentRests) {
    struct Reports final : CustomScrollViewEventDelegate {
        void onScrollViewtouchBegin() override { heard += "begin "; }
        void onScrollViewScrolling() override {}
        void onScrollViewTouchEnd() override { heard += "end "; }
        // Declared in an object that precedes the stage, so the delegate outlives the view that
        // points to it.
        std::string heard;
    } reports;
    Stage stage;
    auto* view = stage.add(CustomEventScrollView::create({800, 300}));
    view->setPosition(400, 150);
    view->setDirection(ui::ScrollView::Direction::Horizontal);
    view->setInnerContainerSize({9000, 300});
    view->setDelegate(&reports);

    // It has never glided.
    stage.tap({400, 150});
    stage.seconds(1);
    EXPECT_EQ(std::exchange(reports.heard, ""), "begin end ");

    stage.drag({700, 150}, {400, 150});
    stage.frames(5);
    // The finger is up but the content still glides, so no end is reported yet.
    EXPECT_EQ(reports.heard, "begin ");
    stage.input().touchBegan(0, {400, 150});
    stage.seconds(3);
    // The second touch stops the glide, and the first release never gets an end of its own.
    EXPECT_EQ(reports.heard, "begin begin ");
    stage.input().touchEnded(0, {400, 150});
    stage.seconds(3);
    EXPECT_EQ(reports.heard, "begin begin end ");
}
