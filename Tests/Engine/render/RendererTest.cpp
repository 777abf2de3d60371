/*
 * Draws small scenes and compares single pixels with colours worked out by hand. Most tests put
 * nodes on a GLStage, which draws a new frame when a pixel or shot is asked for; two drive the
 * Renderer directly through GLView and read the pixels back themselves. Pictures come from
 * paintSprite, whose y runs upwards like that of the stage. Sizes and places are chosen so that a
 * sample just inside an edge and one just outside it differ.
 */
#include "Engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "Engine/core/Random.h"
#include "Engine/platform/GLView.h"
#include "Engine/render/ClippingNode.h"
#include "Engine/render/GLProgram.h"
#include "Engine/render/LayerColor.h"
#include "Engine/render/RenderTexture.h"
#include "Engine/render/Scale9Sprite.h"
#include "Engine/render/TransitionFade.h"
#include "Tests/Support/GLStage.h"
#include "Tests/Support/LogCapture.h"

using namespace engine;

namespace {

// 40 by 40: red and green above, blue and white below.
Sprite* quarters() {
    return paintSprite(
        40, 40, [](int x, int y) { return y >= 20 ? (x < 20 ? kRed : kGreen) : (x < 20 ? kBlue : kSolidWhite); });
}

// Gives back the node with its own type, so that it can be placed inside the expression that
// creates it.
template <class T>
T* at(T* node, float x, float y) {
    node->setPosition(x, y);
    return node;
}

TEST(Sprite, StandsUprightAndFlipsAndTurns) {
    GLStage stage;
    const struct {
        bool flipX, flipY;
        float rotation;
        Color4B topLeft;
    } cases[] = {{false, false, 0, kRed}, {true, false, 0, kGreen}, {false, true, 0, kBlue}, {false, false, 90, kBlue}};
    Sprite* sprite = stage.add(at(quarters(), 100, 100));
    // The sprite covers 80 to 120 both ways, so (81, 118) is in its top left quarter and 79 is
    // just outside. A clockwise quarter turn brings the bottom left quarter, blue, to the top
    // left.
    for (const auto& c : cases) {
        sprite->setFlippedX(c.flipX);
        sprite->setFlippedY(c.flipY);
        sprite->setRotation(c.rotation);
        EXPECT_EQ(stage.pixel(81, 118), c.topLeft);
        EXPECT_EQ(stage.pixel(79, 118), kSolidBlack);
    }
}

TEST(Sprite, BlendsWithWhatIsBehindIt) {
    GLStage stage;
    stage.add(LayerColor::create({0, 0, 200, 255}));
    // Half alpha, whether from the texel or from the opacity, gives 255 * 128 / 255 = 128 red and
    // leaves 200 * 127 / 255, about 100, of the blue. Adding keeps all 200 of it. Replacing writes
    // even a clear texel, so the alpha behind is lost too.
    const struct {
        Color4B texel;
        int opacity;
        Color3B tint;
        BlendFunc blend;
        Color4B seen;
    } cases[] = {
        {{255, 0, 0, 128}, 255, kWhite, kBlendNormal, {128, 0, 100, 255}},
        {kRed, 128, kWhite, kBlendNormal, {128, 0, 100, 255}},
        {kSolidWhite, 255, {10, 20, 30}, kBlendNormal, {10, 20, 30, 255}},
        {kRed, 255, kWhite, kBlendAdditive, {255, 0, 200, 255}},
        {kClear, 255, kWhite, kBlendReplace, kClear},
    };
    for (const auto& c : cases) {
        Sprite* sprite = stage.add(at(paintSprite(200, 200, c.texel), 100, 100));
        sprite->setOpacity(c.opacity);
        sprite->setColor(c.tint);
        sprite->setBlendFunc(c.blend);
        EXPECT_LE(colorDistance(stage.pixel(100, 100), c.seen), 1) << testing::PrintToString(c.seen);
        // The next case must blend with the blue layer alone, not with this sprite.
        sprite->removeFromParent();
    }
}

TEST(Scale9Sprite, KeepsItsCapsAndLeavesNoSeam) {
    GLStage stage;
    Scale9Sprite* panel = stage.add(at(Scale9Sprite::create(), 160, 120));
    panel->setTexture(paintSprite(30, 30, [](int x, int y) { return x < 5 && y >= 20 ? kRed : kBlue; })->getTexture());
    // The left cap is 8 wide and the top one 12 high, so the red corner, 5 by 10, lies wholly
    // inside a cap and must keep its size. The panel covers 60 to 260 across and 70 to 170 up,
    // which puts red at 60 to 64 and 160 to 169.
    panel->setCapInsets({8, 12, 10, 10});
    panel->setContentSize({200, 100});
    EXPECT_EQ(stage.pixel(64, 160), kRed);
    EXPECT_EQ(stage.pixel(65, 160), kBlue);
    EXPECT_EQ(stage.pixel(64, 159), kBlue);

    panel->setScale(1.137f);
    panel->setOpacity(128);
    const Image* shot = stage.shot();
    // At half opacity over black the blue is 128. Pieces that overlapped would blend twice and
    // give about 192, and a gap would be darker. The scaled panel begins at x = 46.3 and its red
    // corner ends at 52, so the scan starts at 53.
    for (int y = 70; y < 170; ++y)
        for (int x = 53; x < 270; ++x) ASSERT_NEAR(GLStage::pixelOf(shot, x, y).b, 128, 1) << x << ", " << y;
}

// Plain triangles are neither trimmed nor hidden, so they show what the pictures should look like.
TEST(Renderer, LeavesOutOnlyWhatCannotBeSeen) {
    GLStage stage;
    const auto ring = [](float inner) {
        return [inner](int x, int y) {
            const float radius = std::hypot(x - 100.f, y - 90.f);
            return radius > inner && radius < 85 ? Color4B{std::uint8_t(x), std::uint8_t(y), 200, 255} : kClear;
        };
    };
    // A disc, a ring with a hole and a full square: the first two have clear margins that can be
    // trimmed, and only the square can cover what is behind it completely.
    const std::array<RefPtr<Texture2D>, 3> textures = {paintSprite(200, 200, ring(-1))->getTexture(),
                                                       paintSprite(200, 200, ring(60))->getTexture(),
                                                       paintSprite(200, 200, kGreen)->getTexture()};
    // Both ways of drawing take the same random numbers in the same order, so one seed gives one
    // scene. A random call made in only one of them would set the two apart.
    const auto drawScene = [&](unsigned seed, bool plain) {
        Random::seed(seed);
        GLView::getInstance()->render([&](Renderer& renderer) {
            for (int i = 0; i < 8; ++i) {
                Texture2D* texture = textures[Random::between(0, 2)];
                // An alpha of 0.6 makes even the full square see-through, so that it must not hide
                // what lies below it.
                const Color4F tint{1, Random::between(0, 1) ? 1 : 0.2f, 1, Random::between(0, 3) ? 1 : 0.6f};
                const float turn = texture != textures[2] && Random::between(0, 3) == 0 ? 30 : 0;
                const Vec2 scale = Vec2(Random::between(0, 1) ? 1 : -1, 1) * (Random::between(4, 12) / 8.f);
                // Sides are multiples of 25 long, so with these fractions the edges of an unturned
                // picture miss the pixel centres at .5, and rounding cannot decide whether a pixel
                // is covered.
                const Vec2 place(Random::between(0, 320) + 0.25f, Random::between(-100, 200) + 0.75f);
                const Mat4 toWorld = makeTransform(place, {turn, turn}, scale);
                // The vertices carry the tint already multiplied by its alpha, while drawPicture
                // is given the plain tint.
                const Color4B c = premultiplied(tint);
                const Vertex quad[] = {
                    {{0, 0}, {0, 1}, c}, {{200, 0}, {1, 1}, c}, {{0, 200}, {0, 0}, c}, {{200, 200}, {1, 0}, c}};
                const std::uint16_t indices[] = {0, 1, 2, 2, 1, 3};
                plain ? renderer.drawTriangles({texture}, quad, indices, toWorld)
                      : renderer.drawPicture({texture}, texture->getRect(), texture->getRect(), tint, toWorld);
            }
        });
        return GLView::getInstance()->readPixels();
    };
    for (unsigned seed = 0; seed < 20; ++seed) {
        // The two images are held at the same time, so readPixels must hand out a new one for each
        // call; a shared one would be compared with itself.
        const Image* expected = drawScene(seed, true);
        const Image* actual = drawScene(seed, false);
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 320; ++x)
                ASSERT_LE(colorDistance(actual->getPixel(x, y), expected->getPixel(x, y)), 4)
                    << "seed " << seed << " at " << x << ", " << y;
    }
}

TEST(Renderer, NestedScissorsIntersect) {
    GLStage stage;
    GLView::getInstance()->render([](Renderer& renderer) {
        renderer.fillRect({0, 0, 320, 240}, {0, 0, 1, 1}, kIdentity);
        renderer.pushScissor({10, 10, 200, 200});
        renderer.fillRect({0, 0, 320, 240}, {1, 0, 0, 1}, kIdentity);
        // Reaches to x = 400 by itself, but the outer scissor ends at 210, so green may show from
        // 100 to 209 only. The fill below is far larger than the window, which leaves the edges to
        // the scissors.
        renderer.pushScissor({100, 0, 300, 300});
        renderer.fillRect({-500, -500, 1000, 1000}, {0, 1, 0, 1}, makeTransform({}, {10, 10}));
        renderer.popScissor();
        renderer.popScissor();
    });
    const Image* shot = GLView::getInstance()->readPixels();
    for (const auto& [x, color] :
         {std::pair{9, kBlue}, {10, kRed}, {99, kRed}, {100, kGreen}, {209, kGreen}, {210, kBlue}})
        EXPECT_EQ(GLStage::pixelOf(shot, x, 50), color) << x;
}

TEST(ClippingNode, ShowsItsChildrenByTheStencilsAlpha) {
    GLStage stage;
    stage.add(LayerColor::create(kBlue));
    // From x = 100: 30 points each of clear, half and full alpha.
    Sprite* stencil = paintSprite(90, 200, [](int x, int) {
        return withAlpha(kWhite, x < 30 ? 0 : x < 60 ? 128 : 255);
    });
    ClippingNode* clip = stage.add(at(ClippingNode::create(stencil), 145, 100));
    // The child's place is relative to the clipping node at (145, 100), so this offset puts the
    // red layer back over the whole stage.
    clip->addChild(at(LayerColor::create(kRed), -145, -100));
    // The samples at 115, 145, 175 and 205 meet clear, half and full alpha and then the outside of
    // the stencil. Alpha must exceed the threshold: at 0 the clear part stays hidden, and at 0.7
    // the half part, 128 / 255 = 0.5, does too. Inverting also shows what lies outside the
    // stencil.
    const struct {
        float threshold;
        bool inverted;
        std::array<Color4B, 4> seen;
    } cases[] = {{0, false, {kBlue, kRed, kRed, kBlue}},
                 {0.7f, false, {kBlue, kBlue, kRed, kBlue}},
                 {0.7f, true, {kRed, kRed, kBlue, kRed}}};
    for (const auto& c : cases) {
        clip->setAlphaThreshold(c.threshold);
        clip->setInverted(c.inverted);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(stage.pixel(115 + 30 * i, 100), c.seen[i]) << c.threshold << " at " << i;
    }
}

TEST(ClippingNode, NestsAndLeavesNoTraceForTheNextOne) {
    GLStage stage;
    const auto clipTo = [](float left, float width, Node* content, bool inverted = false) {
        ClippingNode* clip = ClippingNode::create(at(LayerColor::create(kSolidWhite, {width, 240}), left, 0));
        clip->setInverted(inverted);
        clip->addChild(content);
        return clip;
    };
    // 0 to 100 and 50 to 150 leave red from 50 to 100.
    stage.add(clipTo(0, 100, clipTo(50, 100, LayerColor::create(kRed))));
    // The inner clip hides 25 to 150 of the outer 0 to 200, so green is left at 0 to 25 and 150 to
    // 200.
    stage.add(clipTo(0, 200, clipTo(25, 125, LayerColor::create(kGreen), true)));
    // Shows the blue strip left of x = 90, which would fail if the clips before it had left marks
    // behind.
    stage.add(clipTo(90, 230, LayerColor::create(kBlue, {320, 10}), true));
    for (const auto& [x, color] :
         {std::pair{10, kGreen}, {40, kSolidBlack}, {75, kRed}, {125, kSolidBlack}, {175, kGreen}, {250, kSolidBlack}})
        EXPECT_EQ(stage.pixel(x, 100), color) << x;
    EXPECT_EQ(stage.pixel(75, 5), kBlue);
}

TEST(RenderTexture, KeepsWhatWasDrawnWithItsRowsBottomUp) {
    GLStage stage;
    RenderTexture* canvas =
        stage.add(at(RenderTexture::create(60, 40, RenderTexture::Buffers::ColorDepthStencil), 30, 20));
    canvas->drawNode(at(quarters(), 20, 20));
    ClippingNode* clip = ClippingNode::create(at(LayerColor::create(kSolidWhite, {10, 40}), 50, 0));
    clip->addChild(LayerColor::create({255, 0, 0, 128}));
    canvas->drawNode(clip);

    // The image has its first row at the top, so (0, 0) is the red quarter. The half red comes
    // back as 255 with alpha 128, not multiplied by its alpha.
    const Image* image = canvas->newImage();
    EXPECT_EQ(image->getPixel(0, 0), kRed);
    EXPECT_EQ(image->getPixel(45, 0), kClear);
    EXPECT_EQ(image->getPixel(55, 0), (Color4B{255, 0, 0, 128}));
    EXPECT_EQ(stage.pixel(5, 35), kRed);

    // The texture itself holds its rows bottom up, so a plain sprite shows it upside down, with
    // blue at the top left where the canvas node shows red.
    stage.add(at(Sprite::createWithTexture(canvas->getTexture()), 130, 20));
    EXPECT_EQ(stage.pixel(105, 35), kBlue);
    EXPECT_EQ(RenderTexture::create(0, 10), nullptr);
}

TEST(GLProgram, KeepsItsUniformsFromOthersOfTheSameSource) {
    GLStage stage;
    const char* source = "precision mediump float; uniform vec4 ink; void main() { gl_FragColor = ink; }";
    stage.add(LayerColor::create(kBlue));
    for (const float x : {50, 100}) {
        Sprite* sprite = stage.add(at(paintSprite(20, 20, kSolidWhite), x, 50));
        sprite->setGLProgram(GLProgram::create(GLProgram::kSpriteVertexShader, source));
        // Only the first program gets a colour. The uniform of the second keeps GL's initial
        // zeros, so that sprite draws clear and the blue layer shows. Were the two one program,
        // both would be green.
        if (x == 50) sprite->getGLProgram()->setUniform("ink", Color4F{0, 1, 0, 1});
    }
    EXPECT_EQ(stage.pixel(50, 50), kGreen);
    EXPECT_EQ(stage.pixel(100, 50), kBlue);

    LogCapture log;
    EXPECT_EQ(GLProgram::create(GLProgram::kSpriteVertexShader, "nonsense"), nullptr);
    EXPECT_EQ(log.count("does not compile"), 1);
}

TEST(LayerColor, DoesNotDimItsChildren) {
    GLStage stage;
    stage.add(LayerColor::create(kSolidWhite));
    stage.add(LayerColor::create({0, 0, 0, 130}))->addChild(at(quarters(), 100, 100));
    // Black with alpha 130 leaves 125 of the white, while the child keeps its full colour on top.
    EXPECT_EQ(stage.pixel(10, 10), (Color4B{125, 125, 125, 255}));
    EXPECT_EQ(stage.pixel(90, 110), kRed);
}

TEST(TransitionFade, PassesThroughItsColour) {
    GLStage stage;
    stage.add(LayerColor::create(kRed));
    replaceSceneWithFade(Scene::createWith(LayerColor::create(kBlue)), 1, kWhite);
    // The fade spends its first half second going to white, so after a quarter the red is half
    // white. The tolerance allows for a frame or so more or less.
    stage.seconds(0.25f);
    EXPECT_LE(colorDistance(stage.pixel(5, 5), {255, 128, 128, 255}), 12);
    stage.seconds(1);
    EXPECT_EQ(stage.pixel(5, 5), kBlue);
}

}  // namespace
