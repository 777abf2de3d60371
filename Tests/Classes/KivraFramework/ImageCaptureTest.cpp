/*
 * Renders a node or a layer into a texture and reads pixels on both sides of an expected edge,
 * which pins down place and scale. Both tests also check that what was captured has its old bounds
 * afterwards.
 */
#include <gtest/gtest.h>

#include "Classes/KivraFramework/Util/ImageCaptureUtils.h"
#include "Engine/render/LayerColor.h"
#include "Tests/Support/GLStage.h"

using namespace engine;

namespace {

TEST(ImageCapture, CentresANodeInItsMarginAndPutsItBack) {
    GLStage stage;
    Sprite* node = paintSprite(400, 300, [](int, int y) { return y < 150 ? kRed : kGreen; });
    stage.add(Node::create())->addChild(node);
    node->getParent()->setPosition(500, 500);
    node->setAnchorPoint({0, 1});
    node->setPosition(7, 8);
    // The unusual anchor, place and scale must neither show in the picture nor be lost by taking
    // it.
    node->setScale(2, 3);
    const Rect before = node->getBoundingBox();

    const Image* small = ImageCaptureUtils::captureNodeImage(node, {}, 0.25f, {50, 50}, {0, 0, 1, 1})->newImage();
    // The sizes are 400 * 0.25 + 50 = 150 and 300 * 0.25 + 50 = 125. Half the margin lies on
    // either side, so the node fills x from 25 to 124 and y from 25 to 99.
    EXPECT_EQ(Size(small->getWidth(), small->getHeight()), Size(150, 125));
    EXPECT_EQ(small->getPixel(25, 25), kGreen);
    EXPECT_EQ(small->getPixel(124, 99), kRed);
    EXPECT_EQ(small->getPixel(24, 25), kBlue);
    EXPECT_EQ(small->getPixel(124, 100), kBlue);

    RenderTexture* fitted = ImageCaptureUtils::captureNodeImage(node, Size(200, 200), {10, 0}, {50, 50}, {});
    // At half size, 400 by 300 fits into 200 by 200 as 200 by 150, and the margin is added to
    // that. The shift of 10 moves the left edge from 25 to 35.
    EXPECT_EQ(fitted->getTexture()->getContentSize(), Size(250, 200));
    EXPECT_EQ(fitted->newImage()->getPixel(34, 50), kClear);
    EXPECT_EQ(fitted->newImage()->getPixel(35, 50), kGreen);
    EXPECT_EQ(node->getBoundingBox(), before);
    EXPECT_EQ(ImageCaptureUtils::captureNodeImage(Node::create(), Size(200, 200), {}, {50, 50}, {}), nullptr);
}

TEST(ImageCapture, TakesTheMiddleOfTheScreen) {
    GLStage stage;
    for (const Size visible : {Size(1138, 640), Size(960, 720)}) {
        Director::getInstance()->setVisibleSize(visible);
        Layer* layer = LayerColor::create(kBlue);
        Sprite* mark = paintSprite(20, 20, kRed);
        mark->setPosition(visible.middle());
        layer->addChild(mark);

        const Image* whole = ImageCaptureUtils::captureScreenWithSize({layer}, {960, 640})->newImage();
        EXPECT_EQ(Size(whole->getWidth(), whole->getHeight()), Size(960, 640));
        // The mark is 20 wide and centred, so it starts at 480 - 10 = 470.
        EXPECT_EQ(whole->getPixel(470, 310), kRed);
        EXPECT_EQ(whole->getPixel(469, 310), kBlue);

        for (const bool keepScale : {false, true}) {
            const Image* half = ImageCaptureUtils::captureScreen({layer}, {480, 320}, keepScale)->newImage();
            // At half size the mark covers x from 235 to 244; with its scale kept it covers 230 to
            // 249.
            EXPECT_EQ(half->getPixel(243, 160), kRed);
            EXPECT_EQ(half->getPixel(248, 160), keepScale ? kRed : kBlue);
        }
        EXPECT_TRUE(layer->isIgnoreAnchorPointForPosition());
        EXPECT_EQ(layer->getBoundingBox(), Rect({}, visible));
    }
}

}  // namespace
