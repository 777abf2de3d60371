/*
 * Plays the baking steps by touch, following the hint hand or aiming at nodes, and checks the ends
 * of a step as well as its finer rules. The helpers bring an opened step to a certain stage, and
 * takeSieve and startStirring return with finger 0 still down. Looping sounds are a common check:
 * they must stop when an action ends or its step is left. Cases that loop use inOwnProcess, since
 * the cake records they change are shared by the whole process.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/render/TransitionFade.h"
#include "Engine/storage/FileUtils.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/Making.h"
#include "Tests/Support/TempFolder.h"
#include "Tools/drive/Inspect.h"

using namespace engine;
using namespace drive;
using namespace making;
using testing::IsEmpty;

namespace {

// Expects a freshly opened EggDivideLayer: two eggs, then the bowl, and the beaters are ready once
// NAME_BEATER stands still.
void reachBeaters(Game& game) {
    crackEgg(game);
    crackEgg(game);
    followHand(game, "bowl");
    game.waitStill("NAME_BEATER");
}

// Found by its picture in the rack and looked up anew at each call, so it serves while the beater
// still shows that picture.
Node* paidBeater() { return findImage("motor2_icon.png"); }

// The cake's materials must include a candy such as 40108. The ASSERT ends this helper alone; the
// calling case goes on.
void reachShaker(Game& game) {
    followHand(game, "Pot");
    followHand(game, "Pot");
    game.waitStill("hintHand");
    ASSERT_TRUE(find("CandyNode"));
}

// Leaves the finger on the sieve, so the caller decides on the moves and on when to lift.
void takeSieve(Game& game) {
    followHand(game, "Pot");
    game.seconds(2);
    game.down(0, middleOf(find("sifter")));
}

// The finger is down on the pot but has not moved yet, a difference that the stirring case depends
// on.
void startStirring(Game& game) {
    followHand(game, "Pot");
    game.waitUntil([] { return findImage("stir/arrows.png"); }, "the hint");
    game.down(0, middleOf(find("Pot")));
}

// Steps 5 points right and 5 back, so an even number of moves ends where it began. Finger 0 must
// be down already.
void waggle(Game& game, int moves) {
    for (int i = 0; i < moves; ++i) game.move(0, game.getFinger(0) + Vec2(i % 2 ? -5 : 5, 0));
}

TEST(MakingSteps, EachIsPlayedToItsEndByTouchAndCheersOnce) {
    // The mixing step comes three times because its course depends on the cake's materials.
    const struct {
        const char* step;
        int cakeId;
    } cases[] = {{"MaterialChooseLayer", 10300}, {"EggDivideLayer", 10100},   {"MaterialMixLayer", 10300},
                 {"MaterialMixLayer", 10400},    {"MaterialMixLayer", 10500}, {"FlourSiftLayer", 10100},
                 {"StirLayer", 10600},           {"ColourationLayer", 10500}, {"MaterialSliceLayer", 10400},
                 {"ShapeCakeLayer", 10200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step + std::to_string(c.cakeId));
        inOwnProcess([&] {
            Game game({}, {.width = 2048, .height = 1536});
            openStep(game, c.step, c.cakeId);
            EXPECT_TRUE(findImage("makecake/bg.jpg"));
            playStep(game);

            // The step played is the first in the cake's list, so entry 1 is the one that must
            // follow.
            EXPECT_EQ(stepOnScreen(), cake(c.cakeId)->get_stepClass()[1]);
            EXPECT_TRUE(findImage("makecake/bg_2.jpg"));
            // Times(1) also rejects a second cheer, which a step that ended twice would give.
            EXPECT_THAT(AudioEngine::getInstance()->takePlayedEffects(),
                        testing::Contains("sounds/RuziRozuviv/success.mp3").Times(1));
            EXPECT_THAT(loops(), IsEmpty());
            EXPECT_THAT(FileUtils::getInstance()->getMissingFiles(), IsEmpty());
        });
    }
}

TEST(MakingSteps, LeavingInMidActionLeavesNoStepAndNoLoopBehind) {
    const struct {
        const char* step;
        // Plain function pointers are enough, as these lambdas capture nothing.
        void (*getBusy)(Game&);
    } cases[] = {
        {"MaterialChooseLayer", [](Game& game) { game.down(0, middleOf(findImage("40102.png"))); }},
        {"EggDivideLayer", [](Game& game) { crackEgg(game); }},
        {"EggDivideLayer",
         [](Game& game) {
             reachBeaters(game);
             followHand(game, "bowl");
         }},
        {"MaterialMixLayer",
         [](Game& game) {
             reachShaker(game);
             game.down(0, middleOf(find("CandyNode")));
             game.glide(0, middleOf(find("Pot")) + Vec2(0, 200));
         }},
        {"FlourSiftLayer", takeSieve},
        {"StirLayer", startStirring},
        {"ColourationLayer", [](Game& game) { followHand(game, "tin"); }},
        {"MaterialSliceLayer",
         [](Game& game) {
             game.down(0, game.wait("hint")->getWorldPosition());
             game.glide(0, game.getFinger(0) - Vec2(0, 60));
         }},
        {"ShapeCakeLayer", [](Game& game) { followHand(game, "mould"); }},
        {"BakeLayer",
         [](Game& game) {
             // Stops with the mould still in hand, so the step is left in the middle of a drag.
             game.tapWhenStill("oven1");
             game.down(0, middleOf(game.waitStill("MouldView")));
         }},
        {"BakeLayer",
         [](Game& game) {
             game.tapWhenStill("oven1");
             loadOven(game);
             game.tapWhenStill("btn_switch");
             // The cake is burning, and its time is about to run out.
             game.seconds(14.2f);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        inOwnProcess([&] {
            Game game;
            // Set before the step opens: the choosing case looks for 40102 and the mixing case
            // needs the candy 40108. Cases that use neither are unaffected.
            cake()->set_materials({40102, 40108});
            openStep(game, c.step);
            c.getBusy(game);
            // A weak reference does not keep the step alive, so it turns null once the last owner
            // lets go; a callback that still held the step would show.
            const WeakRef<Node> step = find(c.step);

            // In several cases finger 0 is still down on the screen when this button is tapped.
            game.tap("btn_map");
            game.tapWhenStill("btn_ok");
            game.wait("MainRevodeScene");
            // Gives the old scene time to be released after the shop has appeared.
            game.seconds(3);
            EXPECT_EQ(step.get(), nullptr);
            EXPECT_THAT(loops(), IsEmpty());
        });
    }
}

// One egg is cracked before the question and one after it, so reaching the beaters proves that the
// first still counted.
TEST(MakingSteps, TheWayOutAsksFirstAndSayingNoLeavesTheStepWhereItWas) {
    for (const bool ordered : {false, true}) {
        inOwnProcess([&] {
            Game game;
            if (ordered)
                CakeDataManager::getInstance()->setCurrentUserRequirement(
                    std::make_unique<TaskResult>(kCake, std::vector<int>()));
            openStep(game, "EggDivideLayer");
            // The button keeps the name btn_map either way; its picture alone tells whether there
            // is an order to go back to.
            EXPECT_TRUE(findImage(ordered ? "button/btn_map.png" : "button/btn_back.png"));
            crackEgg(game);

            game.tap("btn_map");
            game.tapWhenStill("ZRAlertView/btn_cancel");
            game.waitGone("ZRAlertView");
            // One egg is left to crack.
            crackEgg(game);
            followHand(game, "bowl");
            game.waitStill("NAME_BEATER");
            EXPECT_TRUE(find("FactoryScene"));
        });
    }
}

TEST(MakingSteps, ABrokenListOfStepsLeadsBackToTheShop) {
    // In turn: no steps at all, a first step that cannot be used, and a good step with nothing
    // after it. All three must log one complaint and end in the shop.
    const std::vector<std::string> lists[] = {{}, {"FryLayer", "BakeLayer"}, {"MaterialChooseLayer"}};
    for (const auto& list : lists) {
        inOwnProcess([&] {
            Game game;
            const LogCapture log;
            // The list must be in place before createScene, which works from the cake's record.
            cake()->set_stepClass(list);
            replaceSceneWithFade(FactoryScene::createScene(kCake), 1, kWhite);
            // Just longer than the fade of one second.
            game.seconds(1.1f);
            dismissKitchenHint(game);
            // A list whose first step works has to be played to its end before the gap after it is
            // met.
            if (!stepOnScreen().empty()) playStep(game);

            game.waitStill("MainRevodeScene");
            EXPECT_EQ(log.count("no usable step"), 1);
        });
    }
}

TEST(MaterialChoosing, AnIngredientThatIsNotNeededGoesBackToTheShelf) {
    Game game({}, {.width = 2048, .height = 1536});
    openStep(game, "MaterialChooseLayer");
    Node* chocolate = findImage("40106.png");
    // Read before the drag, as the exact place to which the chocolate has to return.
    const Vec2 shelf = chocolate->getPosition();

    game.down(0, shelf);
    // Dropped on the outline of another ingredient, 40102, which must stay unfilled.
    game.glide(0, middleOf(find("ShadowNamePrefix_40102")));
    // The picture grows from 0.5 on the shelf to nearly full size while it is held.
    EXPECT_GT(chocolate->getScale(), 0.98f);
    game.up(0);
    game.seconds(1);
    EXPECT_EQ(chocolate->getPosition(), shelf);
    EXPECT_EQ(chocolate->getScale(), 0.5f);
    EXPECT_TRUE(find("ShadowNamePrefix_40102"));
}

TEST(EggStep, AnEggIsKnockedOnlyByASwipeOfTwentyPointsThatStartsOnIt) {
    Game game;
    openStep(game, "EggDivideLayer");
    const Vec2 egg = middleOf(game.wait("hint"));
    // Ends on the egg but starts 100 points beside it, so it does not count.
    game.drag(egg - Vec2(100, 0), egg);
    // Falls 0.1 short of the limit; the swipe of exactly 20 further down is enough.
    game.drag(egg, egg - Vec2(0, 19.9f));
    EXPECT_FALSE(find("egg"));

    game.drag(egg, egg - Vec2(0, 20));
    EXPECT_TRUE(find("egg"));
    game.tap("btn_egg");
    game.seconds(3);
    EXPECT_TRUE(find("egg")) << "a tap during the knock opens nothing";
}

TEST(EggStep, TheSecondBeaterIsBoughtByTheTouchThatDragsItAndIsKept) {
    const TempFolder saves;
    // The first run starts with 70 coins and pays 50. The second sets no coins and reads the
    // folder, so it too must end at 20, with no price shown.
    for (const Save& save : {Save{.coins = 70}, Save{}}) {
        inOwnProcess([&] {
            Game game(save, {.dataDir = saves.path()});
            openStep(game, "EggDivideLayer");
            reachBeaters(game);
            EXPECT_EQ(find("price", paidBeater()) != nullptr, save.coins.has_value());

            // A single gesture both pays and beats; no tap to buy comes before it.
            game.drag(middleOf(paidBeater()), middleOf(find("bowl")));
            EXPECT_TRUE(findImage("motor2.png"));
            game.waitGone("EggDivideLayer");
            EXPECT_EQ(game.coins(), 20);
        });
    }
}

TEST(EggStep, ABeaterThatCannotBePaidForWaitsForTheExchange) {
    Game game({.coins = 10, .diamonds = 1});
    openStep(game, "EggDivideLayer");
    reachBeaters(game);
    const Vec2 inRack = middleOf(paidBeater());

    game.drag(inRack, middleOf(find("bowl")));
    // A drag that cannot be paid for leaves the beater exactly where it hung.
    EXPECT_EQ(middleOf(paidBeater()), inRack);
    EXPECT_EQ(game.coins(), 10);

    game.tapWhenStill("ExchangePopup/btn_ok");
    game.waitGone("ExchangePopup");
    // A tap without a drag must not carry the beater off: it stays in place and under container.
    game.tap(inRack);
    game.seconds(1);
    EXPECT_EQ(game.coins(), 20);
    EXPECT_EQ(middleOf(paidBeater()), inRack);
    EXPECT_EQ(paidBeater()->getParent(), find("container"));
}

TEST(EggStep, TheExchangeMayOutliveTheBeaters) {
    Game game({.coins = 10, .diamonds = 1});
    openStep(game, "EggDivideLayer");
    reachBeaters(game);
    // Finger 0 holds the free beater while the paid one is tapped, so the offer to exchange opens
    // in the middle of a drag.
    game.down(0, middleOf(findImage("motor1_icon.png")));
    game.tap(paidBeater());
    game.glide(0, middleOf(find("bowl")));
    game.up(0);
    game.waitGone("EggDivideLayer");

    // The step and its beaters are gone by now, so the popup's answer has to manage without them.
    game.tapWhenStill("ExchangePopup/btn_cancel");
    game.waitGone("ExchangePopup");
    EXPECT_EQ(stepOnScreen(), "StirLayer");
}

TEST(MixingStep, ACakeWithNoLiquidsGoesOnToItsCandiesOrEnds) {
    // The first list goes on to the candy 40108; the second has nothing to pour or shake and must
    // still reach the next step.
    for (const std::vector<int>& materials : {std::vector{40101, 40108}, std::vector{40101}}) {
        inOwnProcess([&] {
            Game game;
            cake()->set_materials(materials);
            openStep(game, "MaterialMixLayer");
            playStep(game);
            EXPECT_EQ(stepOnScreen(), "StirLayer");
        });
    }
}

TEST(MixingStep, AShakerThatIsLetGoOverTheBowlGoesHomeUprightAndSilent) {
    Game game;
    cake()->set_materials({40108});
    openStep(game, "MaterialMixLayer");
    reachShaker(game);
    Node* shaker = find("CandyNode");
    const Vec2 home = shaker->getPosition();

    game.down(0, home);
    // 200 points above the middle of the pot is where the shaker tilts and its sound begins.
    game.glide(0, middleOf(find("Pot")) + Vec2(0, 200));
    game.seconds(0.5f);
    EXPECT_EQ(loops().size(), 1u);
    game.up(0);
    game.seconds(0.5f);
    EXPECT_EQ(shaker->getPosition(), home);
    // Position and tilt are checked apart, since a shaker could come home still leaning.
    EXPECT_EQ(shaker->getRotation(), 0);
    EXPECT_THAT(loops(), IsEmpty());
}

// 100 moves, then 98 make 198, and the sound still runs; the one after that is the 199th. The jump
// away and the 50 moves beside the bowl must add nothing.
TEST(SiftingStep, TheBowlIsFullAtThe199thMoveOverIt) {
    Game game;
    openStep(game, "FlourSiftLayer");
    takeSieve(game);
    const Vec2 home = game.getFinger(0);
    waggle(game, 100);
    // The 100 moves ended at home, so this is 400 points to the right and clear of the bowl.
    game.move(0, home + Vec2(400, 0));
    waggle(game, 50);
    game.up(0);
    game.seconds(1);
    EXPECT_THAT(loops(), IsEmpty());

    game.down(0, home);
    waggle(game, 98);
    EXPECT_EQ(loops().size(), 1u);
    waggle(game, 1);
    EXPECT_THAT(loops(), IsEmpty());
    game.up(0);
    game.seconds(0.7f);
    // The sieve has left by the left edge: even its right side is below zero.
    EXPECT_LT(find("sifter")->getWorldBoundingBox().maxX(), 0);
    game.waitGone("FlourSiftLayer");
}

TEST(StirringStep, TheCakesOwnBatterIsStirredOnlyFromAMoveUntilTheFingerLifts) {
    Game game;
    openStep(game, "StirLayer", 10300);
    startStirring(game);
    EXPECT_TRUE(findImage("10300_panada_sub.png"));
    // Compares the spoon's place 20 frames apart with no touch sent in between, so it sees motion
    // that goes on by itself.
    const auto spoonMoves = [&] {
        const Vec2 before = middleOf(find("spoon"));
        game.frames(20);
        return middleOf(find("spoon")) != before;
    };

    EXPECT_FALSE(spoonMoves());
    // One move is enough to start the stirring, which then runs without further moves.
    waggle(game, 1);
    EXPECT_TRUE(spoonMoves());
    game.up(0);
    EXPECT_FALSE(spoonMoves());
    EXPECT_THAT(loops(), IsEmpty());
}

TEST(ColouringStep, ABottleGoesBackToItsPlaceWhenCaughtOnTheWayOrWhenAnotherPours) {
    Game game;
    openStep(game, "ColourationLayer");
    game.waitStill("hintHand");
    Node* pink = findImage("colour_2.png");
    const Vec2 inRack = middleOf(pink);

    game.drag(inRack, {100, 100});
    game.frames(4);
    // Finger 0 catches the bottle on its way home and is never lifted, so the pouring of the other
    // bottle alone must send it back.
    game.down(0, middleOf(pink));
    game.drag(middleOf(findImage("colour_3.png")), middleOf(findImage("tin_1.png")));
    game.seconds(1);
    EXPECT_EQ(middleOf(pink), inRack);
    EXPECT_EQ(pink->getParent(), find("container"));
    // Back at its size in the rack, as a bottle caught in flight could keep another scale.
    EXPECT_FLOAT_EQ(pink->getScale(), 0.7f);
}

TEST(SlicingStep, ACutTakesMoreThanTwentyPointsOnTheStrawberryInTheDirectionShown) {
    Game game;
    openStep(game, "MaterialSliceLayer", 10400);
    const Vec2 berry = game.wait("hint")->getWorldPosition();
    const auto swipe = [&](Vec2 from, Vec2 by) {
        game.drag(from, from + by);
        game.seconds(1.5f);
    };
    // Exactly 20 points is too short here, unlike for the egg; the swipe of 21 below cuts.
    swipe(berry, {0, 20});
    // Crosses the berry for 400 points, but sideways while the cut shown is upright.
    swipe(berry - Vec2(200, 0), {400, 0});
    // Right in direction and length, yet 140 points to the side of the berry.
    swipe(berry + Vec2(140, 100), {0, -200});
    EXPECT_TRUE(find("strawberry1/icon"));

    swipe(berry, {0, 21});
    swipe(berry, {0, -100});
    EXPECT_EQ(findAll("strawberry1/half").size(), 2u);

    // The trail goes with the first finger to lift, while the other cuts on.
    game.down(0, berry);
    game.down(1, berry);
    game.up(0);
    // This cut runs sideways, where the two before it ran up and down.
    game.glide(1, berry - Vec2(30, 0));
    game.wait("strawberry2");
    EXPECT_FALSE(find("MotionStreak"));
}

TEST(ShapingStep, TheBowlTiltsOnItsWayAndPoursOnceIntoEachMould) {
    Game game;
    openStep(game, "ShapeCakeLayer", 10200);
    game.wait("hintHand");
    Node* pot = find("pot");
    const Vec2 home = pot->getPosition();

    game.down(0, home);
    game.glide(0, home - Vec2(140, 0));
    // 140 points is half of the 280 that bring the bowl to the mould's place in the case below, so
    // the tilt is measured on the way.
    EXPECT_NEAR(pot->getRotation(), -21.5f, 0.01f);
    game.up(0);
    game.seconds(1);
    EXPECT_NEAR(pot->getRotation(), 0, 0.01f);

    for (int mould = 0; mould < 3; ++mould) {
        followHand(game, "mould");
        // Looked at right after the gesture, before the batter has had time to show; the wait
        // below then needs the picture to appear.
        EXPECT_FALSE(findImage("10200/14.png", find("mould")));
        game.waitUntil([] { return findImage("10200/14.png", find("mould")); }, "a full mould");
    }
    game.waitGone("ShapeCakeLayer");
    // One sound for each of the three moulds, so a mould filled twice would be noticed.
    EXPECT_THAT(AudioEngine::getInstance()->takePlayedEffects(),
                testing::Contains("sounds/RuziRozuviv/water.mp3").Times(3));
}

TEST(ShapingStep, ABowlThatIsAtTheMouldsPlaceBeforeTheMouldPoursWhenItArrives) {
    Game game;
    // The first visit's hint would be in the way.
    openStep(game, "ShapeCakeLayer");
    game.open(FactoryScene::createScene(kCake));
    game.down(0, find("pot")->getPosition());
    // A single move, with none to follow and no lift, so the pouring has to be set off by the
    // mould's arrival and not by the finger.
    game.move(0, game.getFinger(0) - Vec2(280, 0));
    game.wait("StirLayer");
}

}  // namespace
