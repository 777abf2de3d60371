/*
 * Plays the decorating scene through the finger and the bot, from the first step to the finish or
 * to an early exit. An item goes from stock into the hand, then onto the cake or back, and the
 * tests compare stock, the cake's decorations and the visible nodes after each such move. They
 * also check that looping sounds end with the action that began them. Paint differs from placed
 * parts and stickers: it is charged when the cake is finished, not when it is laid on.
 */
#include <gmock/gmock.h>

#include "Engine/audio/AudioEngine.h"
#include "Engine/skeleton/Bone.h"
#include "Tests/Support/Decorating.h"
#include "Tests/Support/OwnAssets.h"

using namespace engine;
using drive::find;
using drive::findImage;
using drive::middleOf;
using testing::ElementsAre;
using testing::IsEmpty;
using D = Decorating;

TEST(DecorateScene, StepsBothWaysAndOffersTheFinishOnlyOnTheLastStep) {
    Decorating game(D::kHeart);
    EXPECT_EQ(CakeDataManager::getInstance()->getCakeEmbryoNum(D::kHeart), 1);
    EXPECT_FALSE(find("btn_previous"));
    EXPECT_TRUE(findImage("10300/heart_border.png", find("btn_next_icon")));
    const auto cells = drive::findAll("DecorateItemView");
    ASSERT_EQ(cells.size(), 5u);
    const Node* first = find("DragScrollView")->findByTag(D::kGanache);
    // World y grows upwards, so no cell may stand higher than the first item's.
    for (const Node* cell : cells) EXPECT_LE(middleOf(cell).y, middleOf(first).y);
    EXPECT_TRUE(find("DragScrollView")->containsWorldPoint(middleOf(first))) << "the list has glided to its top";

    game.goTo("heart_chocolate");
    EXPECT_TRUE(find("btn_affirm"));
    EXPECT_FALSE(find("btn_next"));
    const std::string lastTitle = game.text("panel_title");

    // The second tap comes while the buttons are changing over, and is not heard.
    const Vec2 back = middleOf(find("btn_previous_icon"));
    game.tap(back);
    game.tap(back);
    game.seconds(2);
    // One step back from the chocolate is the flower list. Had the second tap been heard, the
    // scene would have gone a step further and this item would not be listed.
    EXPECT_TRUE(find("DragScrollView")->findByTag(D::kFlower));
    EXPECT_NE(game.text("panel_title"), lastTitle);
    EXPECT_FALSE(find("btn_affirm"));
}

TEST(DecorateScene, TheToolLetsThePlayerOnOnlyWhenMostOfTheCakeIsCovered) {
    Decorating game(D::kBirthday);
    const Vec2 handle = middleOf(find("DragSprite"));
    game.down(0, handle);
    // A single stroke leaves most of the cake bare, so it starts the looping sound but must not
    // bring up btn_next.
    game.glide(0, handle + Vec2(-150, -180), 30);
    EXPECT_THAT(AudioEngine::getInstance()->getLoopingEffects(), ElementsAre("sounds/RuziRozuviv/jump.mp3"));
    game.up(0);
    game.seconds(1);
    EXPECT_THAT(AudioEngine::getInstance()->getLoopingEffects(), IsEmpty());
    EXPECT_FALSE(find("btn_next"));

    game.bot.next();
    EXPECT_FALSE(find("DragSprite"));
    EXPECT_TRUE(find("DecorateItemView"));
}

TEST(DecorateScene, APaintAddsUpOverSeveralShortDragsUntilAnotherIsTaken) {
    Decorating game(D::kHeart);
    const Rect cake = D::cake().getCakeMaskAreaInWorldSpace();
    // The brush paints at its top left, and one row is a fifth of the cake.
    constexpr float kFingerFromTip = 66;
    // A failed ASSERT leaves just this lambda, not the test, so the rows after it would still be
    // painted.
    const auto paintRow = [&](int item, float share) {
        ASSERT_TRUE(game.bot.obtain(item));
        game.bot.pickUp(item);
        // Places the brush tip, not the finger, at the wanted height. With a cake from y 200 that
        // is 400 high, a share of 0.5 puts the finger at 200 + 200 - 66 = 334 and the tip at 400.
        const float y = cake.minY() + cake.size.height * share - kFingerFromTip;
        // Reaches the row's height before moving sideways, so that the stroke which follows is
        // level.
        game.glide(0, {game.getFinger(0).x, y}, 1);
        game.glide(0, {cake.minX() + kFingerFromTip, y}, 30);
        game.up(0);
    };
    paintRow(D::kGanache, 0.25f);
    paintRow(D::kGanache + 1, 0.5f);
    paintRow(D::kGanache, 0.75f);
    EXPECT_THAT(D::cake().getCakeDecorations(), IsEmpty());
    // Taking the other paint dropped the first ganache row, so the run starts anew with the row at
    // 0.75. Three rows in a run, about three fifths of the cake, are enough, though one was not.
    paintRow(D::kGanache, 0.5f);
    paintRow(D::kGanache, 0.25f);
    EXPECT_THAT(D::cake().getCakeDecorations(), ElementsAre(D::kGanache));
}

TEST(DecorateScene, AScriptThatNamesMissingBonesAndPicturesCanStillBePlayed) {
    Game game;
    const OwnAssets assets;
    assets.table("decorateConfig_10100",
                 "step,actionName,boneName,type,toolSource,toolAnchorPoint,showPanel,showPrevious,showNext\n"
                 "1,smear,\"coat_1,no_bone_1,no_digit\",birthday_coat,content/decorate/tool/spatula.png,,0,0,0\n"
                 "2,smear,icing_1,no_folder,content/decorate/tool/spatula.png,,0,0,1\n"
                 "3,drag,,birthday_candle,,,1,1,0");
    // Has to come before the scene is opened, so that the scene finds this script and not the
    // game's own.
    assets.putFirst();
    game.open(DecorateScene::createScene(D::kBirthday, false));

    drive::Decorator bot(game);
    bot.next();
    EXPECT_THAT(D::cake().getCurrentControlBoneNames(), IsEmpty());
    // With no bone under control the step can still be left: after this drag btn_next can be
    // tapped, and the third step, being the last, offers btn_affirm.
    game.drag(middleOf(find("DragSprite")), middleOf(&D::cake()));
    game.tapWhenStill("btn_next");
    game.wait("btn_affirm");
}

TEST(DecorateScene, TheDollIsCutAndDressedPlainlyForNothing) {
    Decorating game(D::kDoll);
    ASSERT_TRUE(findImage("10400_3.png", find("10400_3"))) << "both pieces have fallen";
    game.bot.next();
    EXPECT_TRUE(findImage("10400/10400.png"));
    // The pieces that were cut away must be gone once the cutting step is over, and the sound of
    // cutting with them.
    for (const char* offcut : {"10400_1.png", "10400_2.png", "10400_3.png", "cream_1.png"})
        EXPECT_FALSE(findImage(offcut)) << offcut;
    EXPECT_THAT(AudioEngine::getInstance()->getLoopingEffects(), IsEmpty());

    constexpr int kDress = 1040401, kBody = 1040502;
    ASSERT_TRUE(game.bot.use(kDress));
    game.bot.next();
    EXPECT_TRUE(findImage("1040500.png") && findImage("1040600.png"));
    EXPECT_THAT(D::cake().getCakeDecorations(), ElementsAre(kDress));
    // The dress is on the cake and yet still in stock, whereas the body below leaves stock as soon
    // as it is put on.
    EXPECT_EQ(D::stock(kDress), 1);

    ASSERT_TRUE(game.bot.use(kBody));
    game.bot.next();
    game.bot.previous();
    // The chosen body has taken the place of the plain one, so the plain picture may not come back
    // with the step.
    EXPECT_FALSE(findImage("1040500.png"));
    // ElementsAre checks the order too: the body, put on later, comes before the dress.
    EXPECT_THAT(D::cake().getCakeDecorations(), ElementsAre(kBody, kDress));
    EXPECT_EQ(D::stock(kDress), 1);
    EXPECT_EQ(D::stock(kBody), 0);
}

TEST(DecorateScene, APartCostsOneItemForAllItsBonesAndGivesBackTheOneItReplaces) {
    constexpr int kCase = 1020101, kOtherCase = 1020102;
    Decorating game(D::kCupcakes);
    ASSERT_TRUE(game.bot.obtain(kCase));
    game.bot.pickUp(kCase);
    game.up(0);
    EXPECT_EQ(D::stock(kCase), 1) << "let go too far from the cake";

    ASSERT_TRUE(game.bot.use(kCase));
    EXPECT_EQ(D::stock(kCase), 0);
    ASSERT_TRUE(game.bot.use(kOtherCase));
    // The replaced case goes from 0 back to 1 while the new one goes from 1 to 0, so changing
    // one's mind costs nothing.
    EXPECT_EQ(D::stock(kCase), 1);
    EXPECT_EQ(D::stock(kOtherCase), 0);
    EXPECT_THAT(D::cake().getCakeDecorations(), ElementsAre(kOtherCase));
}

TEST(DecorateScene, AnItemInHandGoesBackToStockWhateverEndsTheDrag) {
    constexpr int kSprinkles = 1010201;
    const struct {
        int cakeId;
        const char* type;
        int item;
        // None: the scene is replaced.
        const char* button;
    } cases[] = {{D::kHeart, "heart_ganache", D::kGanache, "btn_next"},
                 {D::kHeart, "heart_chocolate", D::kChocolate, "btn_affirm"},
                 {D::kHeart, "heart_flower", D::kFlower, nullptr},
                 {D::kBirthday, "birthday_candy", kSprinkles, "btn_previous"}};
    for (const auto& c : cases)
        inOwnProcess([&] {
            SCOPED_TRACE(c.type);
            Decorating game(c.cakeId);
            game.goTo(c.type);
            ASSERT_TRUE(game.bot.obtain(c.item));
            game.bot.pickUp(c.item);
            game.glide(0, middleOf(&D::cake()) + Vec2(120, -60), 2);
            // Taking the item in hand has already lowered its stock, which is why an interrupted
            // drag has to give it back.
            ASSERT_EQ(D::stock(c.item), 0);

            c.button ? game.tapAside(c.button) : game.open(Scene::create());
            // The finger is still down after the drag was ended for it. Its further moves and its
            // lifting must neither paint, place the item nor return it a second time.
            game.glide(0, game.getFinger(0) + Vec2(-90, 0), 8);
            game.up(0);
            game.seconds(1);
            EXPECT_EQ(D::stock(c.item), 1);
            EXPECT_FALSE(find("ScaleDecorate") || find("CandyNode"));
            EXPECT_THAT(AudioEngine::getInstance()->getLoopingEffects(), IsEmpty());
        });
}

TEST(DecorateScene, TheOrderCardFollowsTheStepAndTicksWhatIsOnTheCake) {
    Decorating game(D::kHeart, {D::kGanache + 1, D::kGanache + 3, D::kBorder});
    // The card is looked up first, so that a missing card gives false and does not start a search
    // without a root.
    const auto cardShows = [](int item) {
        return find("wish") && findImage(std::to_string(item) + ".png", find("wish"));
    };
    EXPECT_TRUE(cardShows(D::kGanache + 3));
    // This paint belongs to the step but was not ordered, so it earns no tick.
    game.bot.use(D::kGanache);
    EXPECT_FALSE(find("verify"));
    game.bot.use(D::kGanache + 3);
    EXPECT_TRUE(find("verify"));

    game.bot.next();
    EXPECT_TRUE(cardShows(D::kBorder));
    EXPECT_FALSE(find("verify"));
    game.bot.use(D::kBorder);
    game.bot.next();
    // Nothing is ordered for this step, so there is no card at all.
    EXPECT_FALSE(find("wish"));

    game.bot.previous();
    EXPECT_TRUE(cardShows(D::kBorder));
    ASSERT_TRUE(find("verify"));
    // The tick has to stand at full size after the return, not be stuck at the start of its
    // appearance.
    EXPECT_FLOAT_EQ(find("verify")->getScale(), 1);
}

TEST(DecorateScene, LeavingAsksFirstAndPaysForNoPaint) {
    Decorating game(D::kHeart);
    game.bot.use(D::kGanache);
    game.tap("btn_back");
    game.tapWhenStill("ZRAlertView/btn_cancel");
    game.waitGone("ZRAlertView");
    EXPECT_TRUE(find("CakeView"));

    game.tap("btn_back");
    game.tapWhenStill("ZRAlertView/btn_ok");
    game.wait("MainRevodeScene");
    // The paint was on the cake, but the cake was never finished, so both the paint and the cake
    // base are still owned.
    EXPECT_EQ(D::stock(D::kGanache), 1);
    EXPECT_EQ(CakeDataManager::getInstance()->getCakeEmbryoNum(D::kHeart), 1);
}

TEST(DecorateScene, NothingChangesTheCakeOnceItIsFinished) {
    Decorating game(D::kHeart, {D::kGanache, D::kChocolate});
    game.bot.playSteps(drive::Decorator::Style::AsOrdered);
    // The places are noted before the first tap, since the buttons may be gone once the finish has
    // begun.
    const Vec2 finish = middleOf(find("btn_affirm")), back = middleOf(find("btn_previous"));
    game.tap(finish);
    game.tap(finish);
    game.tap(back);
    // Pulls the sticker towards the edge of the screen, which before the finish would take it off
    // the cake.
    game.drag(middleOf(find("ScaleDecorate")), {20, 300});

    EXPECT_THAT(D::cake().getCakeDecorations(), ElementsAre(D::kChocolate, D::kGanache));
    game.wait("bow");
    EXPECT_FALSE(find("DecorateItemView"));
    game.wait("MainRevodeScene");
    // The finish is what charges the paint; leaving early, as in the test above, keeps it at 1.
    EXPECT_EQ(D::stock(D::kGanache), 0);
    EXPECT_EQ(D::stock(D::kChocolate), 0);
}
