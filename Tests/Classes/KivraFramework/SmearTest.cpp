/*
 * Paints with smear nodes on a GL stage and checks single pixels. The fixture makes targets whose
 * colour tells the position, puts the canvas where its points equal world points, and reads pixels
 * back from the node's own image. A draw() copies the target to the canvas where the brush covers
 * it, and the tests vary hardness, blending, stencil, segment map and bone around that. Target,
 * brush and paint type last from one draw() to the next, so the order of steps in a test counts.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "Classes/KivraFramework/smearnode/SmearClipping.h"
#include "Classes/KivraFramework/smearnode/SmearClippingBone.h"
#include "Classes/KivraFramework/smearnode/SmearSegment.h"
#include "Classes/KivraFramework/smearnode/support/SmearMath.h"
#include "Engine/skeleton/Armature.h"
#include "Tests/Support/GLStage.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempFolder.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Every pixel of the 100 by 100 target is different.
Color4B targetAt(int x, int y) { return {std::uint8_t(2 * x), std::uint8_t(2 * y), 50, 255}; }

struct Smear : testing::Test {
    GLStage stage;

    static Sprite* target() { return paintSprite(100, 100, targetAt); }
    static Sprite* brush(int side = 20) { return paintSprite(side, side, kSolidWhite); }

    // Makes canvas points and world points the same.
    template <class T>
    T* place(T* node) {
        // The node's origin is the middle of its canvas, so half of 100 puts the canvas corner at
        // the world's origin. A target of another size would need another position.
        stage.add(node)->setPosition(50, 50);
        return node;
    }
    static Color4B on(SmearNode* node, int x, int y) { return GLStage::pixelOf(node->newImage(), x, y); }

    // An armature at (100, 50) and scale 2, with one bone at (10, 20).
    Bone* bone() {
        Armature* armature = stage.add(construct<Armature>());
        armature->setPosition(100, 50);
        armature->setScale(2);
        Bone* made = construct<Bone>();
        made->setPosition(10, 20);
        armature->addChild(made);
        return made;
    }
};

TEST_F(Smear, RevealsTheTargetUnderTheBrushOnly) {
    Sprite* roundish = paintSprite(20, 20, [](int x, int y) { return x < 5 && y < 5 ? kClear : kSolidWhite; });
    SmearNode* node = place(SmearNode::create(target(), roundish));
    // This brush covers x 20 to 39 and y 60 to 79. The next one is centred outside the canvas and
    // is dropped whole, though its left part would reach x = 91 to 99.
    node->draw(Vec2(30, 70));
    node->draw(Vec2(101, 50));
    EXPECT_EQ(on(node, 20, 79), targetAt(20, 79));
    EXPECT_EQ(stage.pixel(39, 60), targetAt(39, 60));
    for (const auto& [x, y] : {std::pair{19, 70}, {30, 80}, {21, 61}, {99, 50}}) EXPECT_EQ(on(node, x, y), kClear) << x;

    node->setTarget(kGreen);
    node->draw(Vec2(70, 30));
    EXPECT_EQ(on(node, 70, 30), kGreen);

    node->setTarget(paintSprite(100, 100, {255, 0, 0, 20})->getTexture());
    // The target's alpha is 20 / 255, about 0.08 and below this limit, so the next draw leaves the
    // green in place.
    node->setTargetDiscardAlphaValue(0.1f);
    node->draw(Vec2(70, 30));
    EXPECT_EQ(on(node, 70, 30), kGreen);

    node->clearSelf();
    EXPECT_EQ(on(node, 70, 30), kClear);
}

TEST_F(Smear, ErasesByItsHardnessAlsoAfterDrawingItself) {
    for (const auto& [hardness, alphaLeft] : {std::pair{1.f, 0}, {0.5f, 128}}) {
        SmearNode* node = place(SmearNode::create(target(), brush()));
        node->setPaintHardness(hardness);
        node->setPaintType(SmearNode::ERASE);
        // Fills the canvas although the type is ERASE, and the draw() after it must still erase.
        // At hardness 0.5 half of 255 is left, about 128.
        node->drawSelf();
        node->draw(Vec2(50, 50));
        EXPECT_NEAR(on(node, 50, 50).a, alphaLeft, 1);
        EXPECT_EQ(on(node, 0, 99), targetAt(0, 99));
    }
}

TEST_F(Smear, SoftEdgesBlendFromTheNextPaintType) {
    SmearNode* node = place(SmearNode::create(target(), paintSprite(20, 20, {255, 255, 255, 128})));
    node->setAntiAliasingPaint(true);
    // The soft edge setting waits for the next setPaintType(). Until then three stamps of alpha
    // 128 leave 128; afterwards they add up to 1 - (127 / 255)^3, about 0.876 or 224 of 255.
    node->draw({{20, 20}, {20, 20}, {20, 20}});
    node->setPaintType(SmearNode::PAINT);
    node->draw({{70, 70}, {70, 70}, {70, 70}});
    EXPECT_NEAR(on(node, 20, 20).a, 128, 1);
    EXPECT_NEAR(on(node, 70, 70).a, 224, 1);
}

TEST_F(Smear, StrokesStopShortOfTheirEndAndNeverHang) {
    // Points lie one step apart and stay short of the end: a length of 25 gives 0, 10 and 20. A
    // length of 0.9 gives nothing, not even the start.
    EXPECT_THAT(smearMath::interpolate({0, 0}, {0, 25}, 10), ElementsAre(Vec2(0, 0), Vec2(0, 10), Vec2(0, 20)));
    EXPECT_TRUE(smearMath::interpolate({0, 0}, {0.9f, 0}, 1).empty());
    // A point seen through a transform that has collapsed is infinite or not a number.
    for (const float far : {INFINITY, NAN}) EXPECT_TRUE(smearMath::interpolate({0, 0}, {far, 0}, 10).empty());
    // A step below 1 counts as 1, since a walk by 0 or less would never arrive. The length is 5,
    // so the points at 0 to 4 come back.
    for (const int step : {0, -5}) EXPECT_EQ(smearMath::interpolate({0, 0}, {3, 4}, step).size(), 5u) << step;

    // A quarter of this brush is no whole point.
    SmearNode* node = place(SmearNode::create(target(), brush(2)));
    node->draw(Vec2(10, 10), Vec2(40, 10));
    // With this step the stamps land at x = 10, 20 and 30, and a brush 2 wide leaves 25 clear. The
    // stroke before it, with no step set, has no such gap.
    node->setInterpolateValue(10);
    node->draw(Vec2(10, 50), Vec2(40, 50));
    EXPECT_EQ(on(node, 25, 10), targetAt(25, 10));
    EXPECT_EQ(on(node, 30, 50), targetAt(30, 50));
    EXPECT_EQ(on(node, 25, 50), kClear);
}

TEST_F(Smear, ReportsEachCellOnce) {
    SmearNode* node = place(SmearNode::create(target(), brush()));
    std::vector<float> shares;
    node->setPercentDelegate([&](float share) { shares.push_back(share); });
    // Counting is still off, so this reports nothing, and the cell at (50, 50) can still count
    // later.
    node->draw(Vec2(50, 50));
    node->setPrecentEnable(true);
    // The 25 cells are 20 by 20 points. (5, 5) and (19, 19) share one, (100, 50) and (-1, 50) lie
    // off the canvas, so five points give two reports.
    node->draw({{5, 5}, {19, 19}, {100, 50}, {-1, 50}, {50, 50}});
    // A new rectangle doesn't restart the count: the next report is 3/25. Only after
    // resetPercentage() does it begin again at 1/25.
    node->setPercentRect({0, 0, 50, 50});
    node->draw({{5, 5}, {60, 60}, {5, 5}});
    node->resetPercentage();
    node->draw(Vec2(5, 5));
    EXPECT_THAT(shares, ElementsAre(1 / 25.f, 2 / 25.f, 3 / 25.f, 1 / 25.f));
}

TEST_F(Smear, TakesItsProgramAndTexturesWithIt) {
    // Taken before the target and brush exist, so the last check covers them as well as the
    // canvas.
    const std::size_t bytesBefore = Texture2D::getLiveBytes();
    SmearNode* node = place(SmearNode::create(target(), brush()));
    node->drawSelf();
    const std::string key = GLProgramUtility::generatedUniqueGLProgramKey("SmearShaderName", node);
    EXPECT_EQ(GLProgramCache::getInstance()->getGLProgram(key), node->getPaint()->getGLProgram());
    node->removeFromParent();
    stage.frames();
    EXPECT_EQ(GLProgramCache::getInstance()->getGLProgram(key), nullptr);
    EXPECT_EQ(Texture2D::getLiveBytes(), bytesBefore);
}

// The cake's parts are canvases side by side, each with its own picture.
TEST_F(Smear, EachCanvasKeepsItsOwnProgramAndPicture) {
    SmearNode* first = place(SmearNode::create(target(), brush()));
    SmearNode* second = place(SmearNode::create(target(), brush()));
    EXPECT_NE(first->getPaint()->getGLProgram(), second->getPaint()->getGLProgram());
    // Both pictures are set before either node draws. With one shared program the second call
    // could replace the first picture, and the first node would paint red.
    first->setTarget(kGreen);
    second->setTarget(kRed);
    for (SmearNode* node : {first, second}) node->draw(Vec2(50, 50));
    EXPECT_EQ(on(first, 50, 50), kGreen);
    EXPECT_EQ(on(second, 50, 50), kRed);
}

TEST_F(Smear, SurvivesMissingAndOddArguments) {
    EXPECT_EQ(SmearNode::create("gone.png", "gone.png"), nullptr);
    LogCapture log;
    // A null bone is logged, yet a node is made. Hardness out of range is logged but kept, and a
    // brush file that can't be loaded leaves the paint type as it was.
    SmearBone* node = SmearBone::createWithBone(nullptr, target(), brush());
    node->setPaintHardness(2);
    node->setPaint("gone.png", SmearNode::ERASE);
    EXPECT_EQ(log.count("Bone can't be null."), 1);
    EXPECT_EQ(log.count("Hard value must in [0.0,1.0]"), 1);
    EXPECT_EQ(node->getPaintHardness(), 2);
    EXPECT_EQ(node->getPaintType(), SmearNode::PAINT);
}

TEST_F(Smear, OnABoneItPaintsUnderTheFingerWhereverTheArmatureGoes) {
    Bone* host = bone();
    SmearBone* node = SmearBone::createWithBone(host, target(), brush());
    EXPECT_EQ(host->getDisplayRenderNode(), node);
    // (300, 250) less the armature's (100, 50), halved for its scale, is (100, 100). The bone's
    // own position isn't taken off.
    EXPECT_EQ(node->positionInArmature({300, 250}), Vec2(100, 100));
    EXPECT_EQ(SmearBone::getTargetByBone(host)->getTexture(), node->getTarget()->getTexture());

    // This is (30, 20) in the armature and (20, 0) from the bone; the canvas centre at (50, 50)
    // makes it (70, 50).
    node->draw(Vec2(160, 90));
    EXPECT_EQ(on(node, 70, 50), targetAt(70, 50));

    host->getArmature()->setPositionY(110);
    node->setSkinData({.x = 30});
    // Now the point is (10, 50) in the armature and (0, 30) from the bone. The skin offset moves
    // the canvas 30 to the right, so x is 0 - 30 + 50 = 20 and y is 80.
    node->draw(Vec2(120, 210));
    EXPECT_EQ(on(node, 20, 80), targetAt(20, 80));
    EXPECT_LE(colorDistance(stage.pixel(120, 210), targetAt(20, 80)), 1);
}

TEST_F(Smear, AStencilHoldsPaintBackByItsThreshold) {
    // Centred, so on the canvas the alpha is 0.6 above y = 50 and 0.4 below it.
    const auto stencil = [] {
        return paintSprite(60, 60, [](int, int y) { return withAlpha(kWhite, y < 30 ? 102 : 153); });
    };
    const auto check = [](auto* node) {
        node->draw(node->convertToWorldSpace({}));
        EXPECT_EQ(on(node, 50, 50), kClear) << "before it has a brush";
        node->setPaint(brush()->getTexture(), SmearNode::PAINT);
        node->setAlphaThreshold(0.5f);
        for (const bool inverted : {false, true}) {
            node->clearSelf();
            node->setInverted(inverted);
            // The brush covers canvas rows 44 to 63, so both sides of the stencil's step are under
            // it. Row 50 with 0.6 passes the threshold, row 49 with 0.4 doesn't, and inverting
            // swaps them.
            node->draw(node->convertToWorldSpace({0, 4}));
            EXPECT_EQ(on(node, 50, 50), inverted ? kClear : targetAt(50, 50));
            EXPECT_EQ(on(node, 50, 49), inverted ? targetAt(50, 49) : kClear);
        }
    };
    check(place(SmearClipping::create(target(), stencil())));
    check(SmearClippingBone::create(bone(), target(), stencil()));
}

TEST_F(Smear, ASegmentTakesPaintOnlyInItsExactColour) {
    const TempFolder folder;
    // Bands from the bottom: the region, the region at half alpha, one step off, and nothing.
    const Color4B bands[] = {kRed, {255, 0, 0, 128}, {254, 0, 0, 255}, kClear};
    paintImage(100, 100, [&](int, int y) { return bands[y / 25]; })->saveToFile(folder / "map.png");
    paintImage(100, 100, targetAt)->saveToFile(folder / "target.png");
    SmearSegment* node = place(SmearSegment::createWithSegment(folder / "map.png", folder / "target.png"));
    node->setPaint(brush(100)->getTexture(), SmearNode::PAINT);
    node->setSegmentColor(node->getPixelColor({10, 10}));
    node->draw(Vec2(50, 50));
    EXPECT_EQ(on(node, 40, 24), targetAt(40, 24));
    // The band matches by its colour alone, and its alpha of 128 carries over to the paint.
    EXPECT_EQ(on(node, 40, 30).a, 128);
    EXPECT_EQ(on(node, 40, 60), kClear);
    EXPECT_EQ(on(node, 40, 90), kClear);

    node->setTargetColor(kGreen);
    node->draw(Vec2(50, 50));
    EXPECT_EQ(on(node, 40, 10), kGreen);
    // 1e12 fits no int, so the range has to be checked before the point becomes a pixel index.
    EXPECT_EQ(node->getPixelColor({-500, 1e12f}), Color4F());
}

}  // namespace
