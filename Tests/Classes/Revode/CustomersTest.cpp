/*
 * Plays single shop days with orders from small tables and checks how customers arrive, ask, pay
 * and leave. openWith() starts a game, installs the tables and enters the shop; calling enter()
 * again rebuilds the scene while the day's orders carry on. From there a test lets time pass,
 * accepts an order and serves a cake, which leads through the appraisal popup to payment and,
 * after the last order, to the settlement. Customers are told apart by their node tags, and tests
 * that need several games run each in a process of its own.
 */
#include "Tests/Support/Customers.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <functional>
#include <set>

#include "Classes/GameData/LevelManager.h"
#include "Classes/KivraFramework/Localization.h"
#include "Classes/NPC/NPCBase.h"
#include "Classes/NPC/controller/NPCController.h"
#include "Engine/skeleton/SkeletonAnimation.h"
#include "Tests/Support/OwnAssets.h"
#include "Tools/drive/Monkey.h"

using namespace engine;
using drive::find;
using drive::findAll;
using testing::ElementsAre;

namespace {

// A customer's tag is this number plus the customer's index, so tag 12215 is index 5.
constexpr int kFirstTag = 12210;
constexpr int kCake = 10100;
constexpr int kBerry = 1010301;
constexpr int kCandle = 1010401;

// Order 1 has two extras, 2 has none and holds the next customer back, and 3 is a VIP's.
class Customers : public testing::Test {
protected:
    void openWith(const std::string& orders, const drive::Options& options = {}, int hearts = 0) {
        game.emplace(Save{.coins = 0, .hearts = hearts}, options);
        // The prices that the tests count on: two correct extras add 0.5 to the base, giving 150,
        // one adds 0.25, giving 125, and a failed cake pays 7.
        assets.table("cake_pricing", "id,failed_price,base_price,bonus_1,bonus_2,bonus_3\n10100,7,100,0.25,0.5,1");
        assets.table("main_task_config", R"(task_id,task_type,cake_id,yield,unlock_day,extra_ids
1,1,10100,0,0,"1010301,1010401"
2,1,10100,1,0,
3,1,10100,0,0,"1010101,1010301,1010401")");
        // The number of tasks is the commas plus one, so "1,1,1,3,1" makes a day of five.
        assets.table("day_config", fmt::format("day,task_count,task_1,task_2,task_3,task_4,task_5\n1,{},{}",
                                               std::ranges::count(orders, ',') + 1, orders));
        assets.putFirst();
        // The tables have to be in place before the shop opens.
        enter();
    }

    void enter() {
        game->open(MainRevodeScene::scene());
        find<MainRevodeScene>()->unschedule("NOTICE_DA");
    }

    // A part of the test with a game of its own. The game ends with the part, as a forked child does not end it, so
    // that it saves and closes, and takes its data folder with it.
    void inOwnGame(const std::function<void()>& part) {
        inOwnProcess([&] {
            // A destructor, so that the game also ends when part() is left by an exception.
            const struct Ending {
                std::optional<Game>& game;
                ~Ending() { game.reset(); }
            } ending{game};
            part();
        });
    }

    static std::size_t present() { return findAll("NPCBase").size(); }
    static std::string orderLineOf(const Node* customer) {
        // The line that this customer speaks for the one cake in the tables, used to check the
        // text in the popup.
        return NPCController::getInstance()->getNPCConversation(customer->getTag() - kFirstTag, kCake);
    }
    static std::string animation() { return find<SkeletonAnimation>()->getCurrentAnimation(0); }

    OwnAssets assets;
    std::optional<Game> game;
};

}  // namespace

TEST_F(Customers, ComeOnTheTickWhileASeatIsFreeAndThePlayerIsInTheShop) {
    openWith("1,1,1,3,1");
    game->seconds(4.8f);
    // The first customer comes between 4.8 and 5.2 seconds after the shop opens.
    EXPECT_EQ(present(), 0u);
    game->seconds(0.4f);
    EXPECT_EQ(present(), 1u);
    EXPECT_EQ(animation(), "walk");
    game->seconds(9.6f);
    // At 14.8 seconds the second has still not come.
    EXPECT_EQ(present(), 1u);
    EXPECT_EQ(animation(), "idle");

    game->open(Scene::create());
    // Time spent in another scene brings nobody in.
    game->seconds(20);
    enter();
    EXPECT_EQ(present(), 1u);
    game->seconds(16);
    EXPECT_FALSE(drive::findImage("vip.png"));
    game->seconds(30);
    ASSERT_EQ(present(), 4u);
    EXPECT_TRUE(drive::findImage("vip.png"));

    // The fifth order was refused, and is offered again once someone has been served.
    serve(*game, acceptOrder(*game));
    game->seconds(20);
    // Sets drop duplicates, so a size of four means that no two customers share a look or a seat.
    std::set<int> kinds;
    std::set<float> seats;
    for (const Node* customer : findAll("NPCBase")) {
        kinds.insert(customer->getTag());
        seats.insert(customer->getPositionX());
    }
    EXPECT_EQ(kinds.size(), 4u);
    EXPECT_EQ(seats.size(), 4u);
    EXPECT_EQ(findAll("NPCBase/Button").size(), 4u);
}

TEST_F(Customers, AYieldingOrderHoldsTheNextBackAndComesAgainIfGivenUp) {
    openWith("2,1");
    acceptOrder(*game);
    // Leaving the scene with the order accepted but not served gives it up. It is then offered
    // again, and the order behind it still has to wait.
    enter();
    game->seconds(30);
    ASSERT_EQ(present(), 1u);

    serve(*game, acceptOrder(*game));
    game->seconds(15);
    // Order 2 has no extras, so the berry and the candle prove that order 1 has come at last.
    EXPECT_THAT(acceptOrder(*game).decorations, ElementsAre(kBerry, kCandle));
}

TEST_F(Customers, NeitherTheLastInLineNorOneWhoHasJustPaidWalksIn) {
    constexpr int kLastInLine = 5;
    // The seed decides who comes, so one game alone could pass by luck.
    for (unsigned seed = 1; seed <= 6; ++seed)
        inOwnGame([&] {
            SCOPED_TRACE(seed);
            openWith("1,1", {.seed = seed});
            game->waitStill("NPCBase/Button");
            const int first = find("NPCBase")->getTag() - kFirstTag;
            EXPECT_NE(first, kLastInLine);

            serve(*game, acceptOrder(*game));
            // Holds the next customer back until the first has paid, so that the choice is made
            // just after the payment.
            DailyTaskController::getInstance()->pause();
            ASSERT_EQ(present(), 1u);
            game->waitGone("PopupAppraise");
            game->seconds(0.5f);
            DailyTaskController::getInstance()->resume();
            // Starts from the bubble and climbs to its customer, since a search for "NPCBase"
            // could return the one who has just paid and is still in the shop.
            const Node* next = game->waitStill("NPCBase/Button");
            while (!dynamic_cast<const NPCBase*>(next)) next = next->getParent();
            EXPECT_NE(next->getTag() - kFirstTag, first);
        });
}

TEST_F(Customers, ABubbleFoldedAwayComesBackForFiveSecondsAtATime) {
    openWith("1");
    game->waitStill("NPCBase/Button");
    auto* customer = find<NPCBase>();
    const Node* balloon = find("balloon", customer);
    // The sign of the scale is ignored, so a mirrored balloon counts as open too.
    const auto open = [&] { return std::abs(balloon->getScaleX()) > 0.5f; };
    ASSERT_TRUE(open());

    customer->onFoldButtonClicked(nullptr);
    game->seconds(1);
    EXPECT_FALSE(open());
    customer->onFoldButtonClicked(nullptr);
    // Still open 4.5 seconds after coming back, and folded at 5.5.
    game->seconds(4.5f);
    EXPECT_TRUE(open());
    game->seconds(1);
    EXPECT_FALSE(open());

    // Folding it by hand drops the pending fold, so bringing it back again gives it five whole seconds.
    customer->onFoldButtonClicked(nullptr);
    customer->onFoldButtonClicked(nullptr);
    game->seconds(3);
    customer->onFoldButtonClicked(nullptr);
    customer->onFoldButtonClicked(nullptr);
    game->seconds(3);
    // Six seconds after the first pair of clicks but three after the second. A fold left over from
    // the first pair would have closed it at five.
    EXPECT_TRUE(open());
    game->seconds(2.5f);
    EXPECT_FALSE(open());
}

TEST_F(Customers, StepOutWhileTheShopIsFurnished) {
    openWith("1,1");
    game->wait("NPCBase/Button");
    game->tap("btn_decoration");
    game->seconds(20);
    // The customer who was there has stepped out, and the second order brings nobody in meanwhile.
    EXPECT_EQ(present(), 0u);
    game->tap("btn_close");
    EXPECT_EQ(present(), 1u);
}

TEST_F(Customers, AnOrderIsTypedAndPicturedAndOnlyAcceptingChangesIt) {
    openWith("1");
    const Vec2 bubble = drive::middleOf(game->waitStill("NPCBase/Button"));
    const TaskData* order = DailyTaskController::getInstance()->getDayOrders()[0];
    game->tap(bubble);
    // A second tap on the same spot must not open a second popup.
    game->tap(bubble);
    EXPECT_EQ(findAll("PopupConfirmTask").size(), 1u);
    // Long enough for the whole line to be typed.
    game->seconds(4);
    EXPECT_EQ(game->text("text_title_0_0"), orderLineOf(find("NPCBase")));
    std::vector<std::string> pictures;
    for (const Node* icon : findAll("Panel_icon/icon")) pictures.push_back(drive::imageOf(icon));
    EXPECT_THAT(pictures, ElementsAre(testing::EndsWith("10100.png"), testing::EndsWith("1010301.png"),
                                      testing::EndsWith("1010401.png")));
    // The marks belong to the appraisal and must not show while the order is just being offered.
    EXPECT_FALSE(find("verify") || find("x"));

    game->tap(Vec2{5, 5});
    game->waitGone("PopupConfirmTask");

    // The words follow a change of language, a whole character at a time.
    kivraFramework::Localization::getInstance()->setLanguage("zh");
    game->tap(bubble);
    // A Chinese character takes three bytes in UTF-8, so more than three bytes means that the
    // second has arrived. The text must then be exactly six bytes long; four or five would be a
    // character cut apart.
    game->waitUntil([&] { return game->text("text_title_0_0").size() > 3; }, "the second character");
    const std::string line = orderLineOf(find("NPCBase"));
    EXPECT_EQ(game->text("text_title_0_0"), line.substr(0, 6));
    game->tapWhenStill("PopupConfirmTask/btn_close");
    // Pressed while the popup is already closing, this must not accept the order.
    game->tap("btn_right");
    game->waitGone("PopupConfirmTask");
    EXPECT_FALSE(order->isActivated());
    EXPECT_FALSE(CakeDataManager::getInstance()->getCurrentUserRequirement());

    EXPECT_FALSE(acceptOrder(*game).npcName.empty());
    EXPECT_TRUE(order->isActivated());
    EXPECT_EQ(NPCController::getInstance()->getNPCConversation(0, 4), "UNKOWN");
}

TEST_F(Customers, StampPayAndReactByWhatTheyGot) {
    // One stamp for each picture, in the order cake, berry, candle. The first cake has its extras
    // the other way round and still gets "yyy"; the second lacks the berry, hence "yny".
    const struct {
        TaskResult cake;
        std::string stamps;
        int coins, hearts;
        std::string reaction, face;
    } cases[] = {{{kCake, {kCandle, kBerry}}, "yyy", 150, 3, "happy_1", "bar_dot3.png"},
                 {{kCake, {kCandle}}, "yny", 125, 2, "happy_1", "bar_dot2.png"},
                 {{10200, {}}, "nnn", 7, 0, "sad", "bar_dot1.png"}};
    for (const auto& c : cases)
        inOwnGame([&] {
            SCOPED_TRACE(c.stamps);
            // The second order keeps the day from ending, so the shop stays open while the first
            // customer reacts.
            openWith("1,1");
            acceptOrder(*game);
            serve(*game, c.cake);
            game->seconds(4.4f);
            std::string stamps;
            for (Node* mark : findAll("Panel_icon/mark")) stamps += find("verify", mark) ? 'y' : 'n';
            EXPECT_EQ(stamps, c.stamps);
            // The stamps are shown, but the money comes only once the popup has gone.
            EXPECT_EQ(game->coins(), 0);

            game->waitGone("PopupAppraise");
            EXPECT_EQ(game->coins(), c.coins);
            EXPECT_EQ(LevelManager::getInstance()->getHearts(), c.hearts);
            game->seconds(0.6f);
            // Climbs from the face to the customer. The weak reference lets the test see below
            // that the customer has been removed.
            const WeakRef<Node> payer = find("bar_dot2_1")->getParent()->getParent()->getParent();
            EXPECT_EQ(dynamic_cast<SkeletonAnimation*>(find("SkeletonAnimation", payer))->getCurrentAnimation(0),
                      c.reaction);
            EXPECT_TRUE(drive::findImage(c.face));
            EXPECT_EQ(find("text_heartnum") != nullptr, c.hearts > 0);
            game->seconds(4.5f);
            EXPECT_FALSE(payer);
            EXPECT_FALSE(find("bag"));
        });
}

TEST_F(Customers, NoTouchLeavesTheShopBetweenServingTheLastAndTheSettlement) {
    openWith("1");
    serve(*game, acceptOrder(*game));
    const WeakRef<Node> shop = find("MainRevodeScene");
    // The spots are worked out once, as later taps must go to the same places whatever covers
    // them.
    const Vec2 hair = find("waitress")->convertToWorldSpace({50, 500});
    const Vec2 ways[] = {hair, drive::middleOf(find("btn_click")), drive::middleOf(find("btn_dress")),
                         drive::middleOf(find("btn_cakebook")), drive::middleOf(find("btn_setting"))};
    drive::Monkey monkey(*game, 1);
    for (int round = 0; round < 100 && !find("DayNightSwitchLayer"); ++round) {
        for (const Vec2 way : ways) game->tap(way);
        monkey.play(10);
        // A tap that opened another scene would have destroyed this one.
        ASSERT_TRUE(shop);
    }
    EXPECT_TRUE(find("DayNightSwitchLayer"));
    EXPECT_EQ(game->coins(), 150);
}

TEST_F(Customers, AStarThatTheLastOneBringsCanBeTappedAwayThoughTheShopIsLocked) {
    // One heart short of the second star, so this customer's hearts bring it.
    openWith("1", {}, LevelManager::getHeartsByStars(2) - 1);
    serve(*game, acceptOrder(*game));
    game->wait("PopupLevelUp");
    game->seconds(3);
    game->tap(Vec2{5, 5});
    game->waitGone("PopupLevelUp");
    // The settlement has not cut in ahead of the star.
    EXPECT_FALSE(find("DayNightSwitchLayer"));
}

TEST_F(Customers, PayOnceAndEndTheDayEvenIfTheShopIsTornDownOrItsBagIsBroken) {
    // A layout that cannot be read, so the payment has to work without the bag.
    assets.write("csb/lobby_coin.csb", "  no such layout\n root");
    openWith("1");
    serve(*game, acceptOrder(*game));
    game->seconds(3);
    // Rebuilds the shop in the middle of the appraisal, which has to survive it.
    enter();
    ASSERT_TRUE(find("PopupAppraise"));
    game->waitGone("PopupAppraise");
    EXPECT_FALSE(find("bag"));

    enter();
    game->wait("task_1");
    EXPECT_EQ(game->text("task_1/Text_1_0"), "1");
    // One payment; paying again for the rebuilt shop would make it 300.
    EXPECT_EQ(game->coins(), 150);
}

TEST_F(Customers, EveryBubbleIsInViewAndInReachWhoeverSitsWhere) {
    for (unsigned seed = 1; seed <= 8; ++seed)
        inOwnGame([&] {
            SCOPED_TRACE(seed);
            // Odd seeds play on a screen 720 high and even ones on 640, so both shapes are met
            // with different customers and seats.
            openWith("1,3,1,3", {.width = 960, .height = seed % 2 ? 720 : 640, .seed = seed});
            game->seconds(40);
            const std::vector<Node*> customers = findAll("NPCBase");
            ASSERT_EQ(customers.size(), 4u);
            for (auto customer = customers.begin(); customer != customers.end(); ++customer) {
                Node* bubble = find("Button", *customer);
                const Rect cake = find("cake", bubble)->getWorldBoundingBox();
                // Customers later in the list are the nearer ones, so each is checked against
                // those behind it for covering the cake in their bubbles.
                for (auto nearer = customer + 1; nearer != customers.end(); ++nearer)
                    EXPECT_FALSE((*nearer)->getWorldBoundingBox().intersects(cake));

                game->tap(bubble);
                game->seconds(4);
                // The words show whose bubble took the tap: a neighbour's would give another line.
                EXPECT_EQ(game->text("text_title_0_0"), orderLineOf(*customer));
                game->tap("btn_close");
                game->waitGone("PopupConfirmTask");
            }
        });
}
