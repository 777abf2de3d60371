/*
 * Checks how small pictures are packed on shared texture sheets: first the bare packer, then
 * drawing through the cache and the atlas. Swatches writes pictures into an asset folder and loads
 * them by name, placeForDrawing tells which texture a picture is really drawn from, and drawn
 * renders a frame and reads it back. Swatches must be made after the GLStage, so that it is
 * destroyed first, as its destructor still renders.
 */
#include <gtest/gtest.h>

#include "Engine/platform/GLView.h"
#include "Engine/render/GLProgram.h"
#include "Engine/render/Renderer.h"
#include "Engine/render/ShelfPacker.h"
#include "Engine/render/TextureAtlas.h"
#include "Engine/render/TextureCache.h"
#include "Engine/storage/FileUtils.h"
#include "Tests/Support/GLStage.h"
#include "Tests/Support/TempFolder.h"

using namespace engine;

namespace {

using Box = ShelfPacker::Box;

// Boxes that merely touch do not overlap, thanks to the strict comparisons: one at x 0 with width
// 5 and one at x 5 are apart.
bool overlap(const Box& a, const Box& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(ShelfPacker, KeepsBoxesApartOnTheSheetAndTakesBackWhatItGave) {
    constexpr int kSide = 256;
    ShelfPacker packer(kSide);
    for (const auto& [width, height] : {std::pair{0, 5}, {5, -1}, {kSide + 1, 5}, {5, kSide + 1}}) {
        EXPECT_FALSE(packer.take(width, height)) << width << 'x' << height;
    }

    // Sizes that do not line up, until the sheet is full.
    std::vector<Box> boxes;
    // Widths run from 5 to 45 and heights from 3 to 31; box 6, for example, is 6 by 11. As 41 and
    // 29 are both prime, no size comes twice within 41 * 29 = 1189 boxes.
    for (int i = 0;; ++i) {
        const std::optional<Box> box = packer.take(5 + i * 7 % 41, 3 + i * 11 % 29);
        if (!box) break;
        EXPECT_TRUE(box->x >= 0 && box->y >= 0 && box->x + box->width <= kSide && box->y + box->height <= kSide);
        for (const Box& other : boxes) EXPECT_FALSE(overlap(*box, other));
        boxes.push_back(*box);
    }
    ASSERT_GT(boxes.size(), 40u);

    // On a full sheet, what is given back is room for the same again, and for nothing that overlaps the rest.
    for (std::size_t i = 0; i < boxes.size(); i += 3) {
        packer.give(boxes[i]);
        const std::optional<Box> again = packer.take(boxes[i].width, boxes[i].height);
        ASSERT_TRUE(again) << i;
        for (std::size_t j = 0; j < boxes.size(); ++j) EXPECT_TRUE(i == j || !overlap(*again, boxes[j])) << i;
        // The new place may differ from the old one, so it is noted for the later checks and for
        // giving it back.
        boxes[i] = *again;
    }

    for (const Box& box : boxes) packer.give(box);
    EXPECT_TRUE(packer.isEmpty());
    EXPECT_EQ(packer.take(kSide, kSide), Box(0, 0, kSide, kSide));
}

// Small pictures of one colour, as assets.
class Swatches {
public:
    Swatches() { FileUtils::getInstance()->setAssetRoot(folder.path()); }
    ~Swatches() {
        // Textures that nobody holds go first and an empty frame follows, because a place on a
        // sheet is not given again before a frame has been shown.
        TextureCache::getInstance()->removeUnusedTextures();
        GLView::getInstance()->render([](Renderer&) {});
    }

    // The picture goes through a file, as the cache finds it by name. The cache also keeps the
    // texture under that name, so two different pictures in one test need two names.
    Texture2D* operator()(const std::string& name, const Painter& painter, int width, int height) const {
        paintImage(width, height, painter)->saveToFile(folder / name);
        return TextureCache::getInstance()->addImage(name);
    }
    Texture2D* operator()(const std::string& name, Color4B color, int width = 8, int height = 8) const {
        return (*this)(
            name, [&](int, int) { return color; }, width, height);
    }

private:
    TempFolder folder;
};

void draw(Renderer& renderer, Texture2D* texture, const Rect& where, GLProgram* program = nullptr) {
    renderer.drawPicture({texture, kBlendNormal, program}, texture->getRect(), where, {1, 1, 1, 1}, kIdentity);
}

Image* drawn(const std::function<void(Renderer&)>& what) {
    GLView::getInstance()->render(what);
    return GLView::getInstance()->readPixels();
}

TEST(TextureAtlas, SmallAssetsShareASheetButLookAsTheyDoAlone) {
    GLStage stage;
    const Swatches swatch;
    Texture2D* red = swatch("red.png", kRed);
    Texture2D* blue = swatch("blue.png", kBlue);
    Texture2D* large = swatch("large.png", kGreen, TextureAtlas::kLargestSide + 1, 4);
    const Texture2D* sheet = red->placeForDrawing().texture;
    EXPECT_NE(sheet, red);
    EXPECT_EQ(blue->placeForDrawing().texture, sheet);
    EXPECT_EQ(large->placeForDrawing().texture, large);

    // Blown up, so that filtering reaches past the edges, where the neighbour lies on the sheet.
    const Image* shot = drawn([&](Renderer& renderer) {
        draw(renderer, red, {10, 10, 80, 80});
        draw(renderer, blue, {100, 10, 80, 80});
    });
    // Each picture is drawn at ten times its size, so filtering at its outermost pixels reaches up
    // to half a texel beyond the edge. All four edges are walked, with the blue picture 90 to the
    // right of the red.
    for (int i = 10; i < 90; i += 3) {
        for (const auto& [x, y] : {std::pair{10, i}, {89, i}, {i, 10}, {i, 89}}) {
            EXPECT_EQ(GLStage::pixelOf(shot, x, y), kRed) << x << ',' << y;
            EXPECT_EQ(GLStage::pixelOf(shot, x + 90, y), kBlue) << x + 90 << ',' << y;
        }
    }
}

TEST(TextureAtlas, ACustomProgramOrPointSamplingGetsThePictureAlone) {
    GLStage stage;
    const Swatches swatch;
    Texture2D* red = swatch("red.png", kRed);
    swatch("blue.png", kBlue)->placeForDrawing();
    // Had the picture never been on a sheet, the rest would prove nothing.
    ASSERT_NE(red->placeForDrawing().texture, red);

    // It samples a picture's far corner, which on a sheet would be another picture's.
    RefPtr<GLProgram> corner = GLProgram::create(GLProgram::kSpriteVertexShader, R"(
        precision highp float;
        varying vec4 v_fragmentColor;
        uniform sampler2D s_texture;
        void main() { gl_FragColor = texture2D(s_texture, vec2(0.99, 0.99)); })");
    ASSERT_TRUE(corner);
    EXPECT_EQ(GLStage::pixelOf(drawn([&](Renderer& renderer) {
                                   draw(renderer, red, {10, 10, 40, 40}, corner);
                               }),
                               30, 30),
              kRed);

    // Half red and half blue: the point-sampled middle keeps a hard edge.
    Texture2D* halves = swatch(
        "halves.png", [](int x, int) { return x == 0 ? kRed : kBlue; }, 2, 1);
    // Two texels over 200 pixels have their centres at 50 and 150, so smooth filtering would mix
    // the colours at 95 and 105, on either side of the seam at 100.
    halves->setAntiAliased(false);
    const Image* shot = drawn([&](Renderer& renderer) { draw(renderer, halves, {0, 0, 200, 100}); });
    EXPECT_EQ(GLStage::pixelOf(shot, 95, 50), kRed);
    EXPECT_EQ(GLStage::pixelOf(shot, 105, 50), kBlue);
}

TEST(TextureAtlas, APlaceIsNotGivenAgainBeforeWhatWasDrawnThereIsShown) {
    GLStage stage;
    const Swatches swatch;
    // It keeps the sheet from going when the red one goes.
    RefPtr<Texture2D> blue = swatch("blue.png", kBlue);
    blue->placeForDrawing();
    RefPtr<Texture2D> red = swatch("red.png", kRed);
    RefPtr<Texture2D> green;
    const Image* shot = drawn([&](Renderer& renderer) {
        draw(renderer, red, {10, 10, 40, 40});
        // Both the cache and this test must let go of the red texture for it to die in mid-frame.
        // If green got its place at once, a red picture that is still waiting to be drawn would
        // come out green.
        TextureCache::getInstance()->removeTextureForKey("red.png");
        red = nullptr;
        // Of the same size, so that it would fit exactly where the red one was.
        green = swatch("green.png", kGreen);
        draw(renderer, green, {60, 10, 40, 40});
    });
    EXPECT_EQ(GLStage::pixelOf(shot, 30, 30), kRed);
    EXPECT_EQ(GLStage::pixelOf(shot, 80, 30), kGreen);

    // Green still went to the shared sheet, not to a new one of its own.
    EXPECT_EQ(green->placeForDrawing().texture, blue->placeForDrawing().texture);
}

TEST(TextureAtlas, OpensAnotherSheetWhenOneIsFullAndKeepsOneEmptySheetAtMost) {
    GLStage stage;
    TextureAtlas atlas;
    const Bitmap largest(TextureAtlas::kLargestSide, TextureAtlas::kLargestSide);
    EXPECT_FALSE(atlas.place(Bitmap(TextureAtlas::kLargestSide + 1, 1)));

    std::vector<TextureAtlas::Slot> slots;
    while (atlas.getSheetCount() < 2) slots.push_back(*atlas.place(largest));
    ASSERT_GT(slots.size(), 4u);
    EXPECT_NE(slots.front().sheet, slots.back().sheet);

    // The second sheet goes once it is empty; the first stays, as the spare.
    for (TextureAtlas::Slot& slot : slots) atlas.release(std::move(slot));
    // Releasing the slots does not remove a sheet yet; that is left to settle.
    EXPECT_EQ(atlas.getSheetCount(), 2u);
    atlas.settle();
    EXPECT_EQ(atlas.getSheetCount(), 1u);
}

}  // namespace
