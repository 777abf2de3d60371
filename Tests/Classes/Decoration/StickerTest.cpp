/*
 * Handles a placed flower with one, two and three fingers and checks where it ends up and what it
 * costs. The fixture brings the cake to its flower step and notes the sticker and its resting
 * place, from which the tests work out each finger's position. The pointer is good for as long as
 * the sticker stays on the cake.
 */
#include <gmock/gmock.h>

#include "Tests/Support/Decorating.h"

using namespace engine;
using drive::find;
using drive::middleOf;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A heart with one flower on it.
class Sticker : public testing::Test, public Decorating {
protected:
    Sticker() : Decorating(kHeart) {
        goTo("heart_flower");
        bot.use(kFlower);
        sticker = find("ScaleDecorate");
        spot = middleOf(sticker);
    }

    Node* sticker = nullptr;
    Vec2 spot;
};

}  // namespace

TEST_F(Sticker, CostsAnItemOnlyWhileItStandsOnTheCake) {
    EXPECT_EQ(stock(kFlower), 0);
    drag(spot, spot + Vec2(40, -30));
    EXPECT_LT(middleOf(sticker).distance(spot + Vec2(40, -30)), 0.1f);
    EXPECT_THAT(cake().getCakeDecorations(), ElementsAre(kFlower));

    const Vec2 wall = spot + Vec2(0, 250);
    drag(middleOf(sticker), wall);
    EXPECT_FALSE(find("ScaleDecorate"));
    // Dragged off the cake, the flower goes back to stock; the one dropped there straight from the
    // list does the same below.
    EXPECT_EQ(stock(kFlower), 1);

    bot.pickUp(kFlower);
    glide(0, wall);
    up(0);
    EXPECT_EQ(stock(kFlower), 1);
    EXPECT_THAT(cake().getCakeDecorations(), IsEmpty());
    for (Node* child : cake().getChildren()) EXPECT_NE(drive::imageOf(child), "content/decorate/10300/dottedLine.png");
}

TEST_F(Sticker, TwoFingersScaleAndTurnItWithinLimits) {
    const int restingZ = sticker->getLocalZOrder();
    down(0, spot);
    down(1, spot + Vec2(100, 0));
    // The fingers start 100 apart. At 80 the scale is 80 / 100 = 0.8; at 10 it would be 0.1 and is
    // held at 0.3; at about 283 it is held at 1.2. Rotation counts clockwise, so a finger moved
    // from the right to the top gives -90.
    const struct {
        Vec2 secondFinger;
        float scale, degrees;
    } moves[] = {{{0, 80}, 0.8f, -90}, {{10, 0}, 0.3f, 0}, {{200, -200}, 1.2f, 45}};
    for (const auto& m : moves) {
        move(1, spot + m.secondFinger);
        EXPECT_NEAR(sticker->getScale(), m.scale, 0.001f);
        EXPECT_NEAR(sticker->getRotation(), m.degrees, 0.01f);
        EXPECT_LT(middleOf(sticker).distance(spot), 0.1f);
    }

    drag(spot + Vec2(0, 120), spot + Vec2(0, 200));
    EXPECT_NEAR(sticker->getRotation(), 45, 0.01f) << "a third finger is refused";
    up(0);
    move(1, getFinger(1) + Vec2(30, 0));
    EXPECT_LT(middleOf(sticker).distance(spot + Vec2(30, 0)), 0.1f) << "the other finger drags on";
    up(1);
    EXPECT_EQ(sticker->getLocalZOrder(), restingZ);
}

TEST_F(Sticker, TwoFingersOnOnePointLeaveItANumber) {
    down(0, spot);
    down(1, spot);
    // The starting distance is 0, so 5 / 0 has to end at the upper limit and 0 / 0 at the plain
    // scale of 1.
    move(1, spot + Vec2(5, 0));
    EXPECT_FLOAT_EQ(sticker->getScale(), 1.2f);
    move(1, spot);
    EXPECT_FLOAT_EQ(sticker->getScale(), 1);
    EXPECT_FLOAT_EQ(sticker->getRotation(), 0);
}

TEST_F(Sticker, OneThatGoesWhileHeldFreesTheOthers) {
    bot.use(kFlower);
    Node* other = find("ScaleDecorate");
    down(0, spot);
    sticker->removeFromParent();
    up(0);

    const Vec2 from = middleOf(other);
    drag(from, from + Vec2(-30, 0));
    EXPECT_NEAR(middleOf(other).x, from.x - 30, 0.1f);
}
