/*
 * Checks pictures on their way from file to texture: saving and loading, the refusal of damaged
 * files, what the texture cache keeps and lets go, and two readers of alpha, the outline tracer
 * and the row coverage. Much of the damage is made from good PNG and JPEG bytes, by cutting them
 * short or flipping bits in the middle, and LogCapture then counts the complaints. The last two
 * tests draw their pictures as rows of characters, top row first.
 */
#include <gmock/gmock.h>

#include "Engine/render/OutlineTracer.h"
#include "Engine/render/TextureCache.h"
#include "Engine/render/image/Coverage.h"
#include "Engine/storage/FileUtils.h"
#include "Tests/Support/GLStage.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempFolder.h"

using namespace engine;

namespace {

Image* gradient() {
    // The factors keep each channel within a byte: 4 * 63 = 252 and 5 * 47 = 235. Pixel 10,40 is
    // thus 40,200,9 with alpha 77.
    return paintImage(64, 48, [](int x, int y) { return Color4B{std::uint8_t(4 * x), std::uint8_t(5 * y), 9, 77}; });
}

TEST(Image, SavesInTheFormatOfItsName) {
    const TempFolder folder;
    const struct {
        const char* name;
        bool toRGB, isJpeg;
        std::uint8_t alpha;
        int tolerance;
    } cases[] = {{"a.png", false, false, 77, 0}, {"b.png", true, false, 255, 0}, {"c.JPG", true, true, 255, 6}};
    for (const auto& c : cases) {
        ASSERT_TRUE(gradient()->saveToFile(folder / c.name, c.toRGB));
        const Image* loaded = Image::createWithFile(folder / c.name);
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->isJpeg(), c.isJpeg);
        EXPECT_LE(colorDistance(GLStage::pixelOf(loaded, 10, 40), {40, 200, 9, c.alpha}), c.tolerance) << c.name;
    }
    // By now a.png is a file, so nothing can be saved below it as if it were a folder.
    EXPECT_FALSE(gradient()->saveToFile(folder / "a.png/below-a-file.png"));
}

TEST(Image, DamagedFilesGiveNullAndOneLine) {
    const TempFolder folder;
    const std::string png = *codec::encodePng(gradient()->getBitmap(), true);
    const std::string jpeg = *codec::encodeJpeg(gradient()->getBitmap());
    std::string garbled = png;
    garbled[png.size() / 2] ^= 0x55;
    for (const std::string& bytes : {std::string(), std::string("<html>"), png.substr(0, png.size() / 2), garbled,
                                     jpeg.substr(0, 30), jpeg.substr(0, jpeg.size() - 60)}) {
        LogCapture log;
        EXPECT_EQ(Sprite::create(folder.write("damaged.png", bytes)), nullptr) << bytes.size();
        EXPECT_THAT(log.lines(), testing::ElementsAre(testing::HasSubstr("damaged.png")));
    }
}

TEST(Image, AJpegCannotKeepTheDecoderBusyWithEndlessScans) {
    using namespace std::string_literals;
    // The length in a JPEG segment counts its own two bytes, hence the + 2. Its high byte is fixed
    // at 0, so a body can have 253 bytes at most. The s suffix keeps zero bytes at which a plain
    // literal would end.
    const auto segment = [](char marker, const std::string& body) {
        return "\xFF"s + marker + '\0' + static_cast<char>(body.size() + 2) + body;
    };
    // One grey block, with a code table for its mean and one for its detail, which each scan says is nothing.
    const auto progressive = [&](int scans) {
        const std::string oneCode = "\1"s + std::string(16, '\0');
        // The first scan is part of this opening, so the loop adds scans - 1 more. Each one takes
        // a few bytes of file but a further pass of decoding, which is why 1000 of them must be
        // refused.
        std::string file = "\xFF\xD8"s + segment('\xDB', '\0' + std::string(64, '\1')) +
                           segment('\xC2', "\x08\0\x08\0\x08\1\1\x11\0"s) + segment('\xC4', '\0' + oneCode) +
                           segment('\xC4', '\x10' + oneCode) + segment('\xDA', "\1\1\0\0\0\0"s) + '\x7F';
        while (--scans > 0) file += segment('\xDA', "\1\1\0\1\x3F\0"s) + '\x7F';
        return file + "\xFF\xD9";
    };
    EXPECT_TRUE(codec::decode(progressive(10), 8));
    EXPECT_FALSE(codec::decode(progressive(1000), 8));
}

TEST(TextureCache, ReadsAFileAgainOnlyOnceItIsRemoved) {
    const TempFolder folder;
    FileUtils::getInstance()->setAssetRoot(folder.path());
    TextureCache& cache = *TextureCache::getInstance();
    gradient()->saveToFile(folder / "a.png");
    gradient()->saveToFile(folder / "unused.png");
    const RefPtr<Sprite> sprite = Sprite::create("a.png");
    EXPECT_EQ(sprite->getFileName(), "a.png");
    EXPECT_FALSE(sprite->setTexture("missing.png"));

    cache.addImage("unused.png");
    // The sprite holds the texture of a.png and nothing holds the other, so 64 * 48 * 4 = 12288
    // bytes stay.
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.getBytes(), 64u * 48 * 4);

    paintImage(2, 2, [](int, int) { return kRed; })->saveToFile(folder / "a.png");
    EXPECT_EQ(cache.addImage("a.png"), sprite->getTexture());
    // Removed by its full path although it was added by its short name: both must lead to the same
    // entry. The sprite keeps the texture it has, so the old and the new a.png live side by side.
    cache.removeTextureForKey(folder / "a.png");
    EXPECT_EQ(cache.addImage("a.png")->getPixelsWide(), 2);
    EXPECT_EQ(sprite->getTexture()->getPixelsWide(), 64);
}

TEST(TextureCache, ALargeAssetIsWholeWhenFirstDrawnAndItsDamageIsTold) {
    const TempFolder folder;
    FileUtils::getInstance()->setAssetRoot(folder.path());
    GLStage stage;
    const Bitmap green = paintImage(200, 150, [](int, int) { return kGreen; })->getBitmap();
    const std::string png = *codec::encodePng(green, true);
    const std::string jpeg = *codec::encodeJpeg(green);
    // The hollow picture lacks its last 60 bytes but has an end marker again, so a sprite is made
    // of it and the damage comes out later: it is drawn black, with one complaint over both
    // frames. Without the marker, cut.jpg below gives no sprite at all.
    const struct {
        std::string name, bytes;
        Color4B shown;
        std::size_t complaints;
    } cases[] = {
        {"whole.png", png, kGreen, 0},
        {"whole.jpg", jpeg, kGreen, 0},
        {"hollow.jpg", jpeg.substr(0, jpeg.size() - 60) + "\xFF\xD9", kSolidBlack, 1},
    };
    for (const auto& c : cases) {
        folder.write(c.name, c.bytes);
        LogCapture log;
        Sprite* sprite = Sprite::create(c.name);
        EXPECT_EQ(sprite->getContentSize(), Size(200, 150)) << c.name;
        stage.scene()->addChild(sprite);
        for (int frame = 0; frame < 2; ++frame) EXPECT_LE(colorDistance(stage.pixel(50, 50), c.shown), 2) << c.name;
        EXPECT_EQ(log.lines().size(), c.complaints) << c.name;
        sprite->removeFromParent();
    }

    std::string garbled = png;
    garbled[png.size() / 2] ^= 0x55;
    folder.write("garbled.png", garbled);
    folder.write("cut.png", png.substr(0, png.size() / 2));
    folder.write("cut.jpg", jpeg.substr(0, jpeg.size() - 60));
    for (const char* name : {"garbled.png", "cut.png", "cut.jpg"}) {
        LogCapture log;
        EXPECT_EQ(Sprite::create(name), nullptr) << name;
        EXPECT_EQ(log.count(name), 1) << name;
    }
    // The player's own files are not taken on trust.
    EXPECT_EQ(Sprite::create(folder.write("photo.png", cases[2].bytes)), nullptr);
}

TEST(TextureCache, LetsUnusedPicturesGoOnlyWhenMemoryRunsShort) {
    const TempFolder folder;
    TextureCache& cache = *TextureCache::getInstance();
    gradient()->saveToFile(folder / "unused.png");
    cache.addImage(folder / "unused.png");
    cache.keepWithinBudget();
    EXPECT_GT(cache.getBytes(), 0u);

    // This texture is not in the cache but counts towards the memory in use, so the budget is
    // exceeded and the unused picture has to go.
    const auto huge = makeRef<Texture2D>(kMaxImageSide, kMaxImageSide);
    cache.keepWithinBudget();
    EXPECT_EQ(cache.getBytes(), 0u);
}

TEST(OutlineTracer, GoesOnceAroundTheFirstArea) {
    // Corners run clockwise from the top left of the first area, with y upwards. A hole is not
    // traced, nor is a second area, such as the lone pixel in the third case. Pixels that meet at
    // a corner are one area, whose outline passes that corner twice: 1,1 in the last case.
    const struct {
        std::vector<std::string> rows;
        std::vector<Vec2> corners;
    } cases[] = {
        {{"...", "..."}, {}},
        {{"###", "#.#", "###"}, {{0, 3}, {3, 3}, {3, 0}, {0, 0}}},
        {{"#...", "##.#"}, {{0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}, {0, 0}}},
        {{".#", "#."}, {{1, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 0}, {0, 0}, {0, 1}, {1, 1}}},
    };
    for (const auto& c : cases) {
        const Image* image = paintImage(c.rows[0].size(), c.rows.size(), [&](int x, int y) {
            // The comparison gives an alpha of 1 or 0, so even the faintest pixel belongs to the
            // area. The index is turned over because y runs upwards.
            return withAlpha(kWhite, c.rows[c.rows.size() - 1 - y][x] == '#');
        });
        EXPECT_EQ(traceOutline(image->getBitmap()), c.corners) << c.rows[0];
    }
}

// A faint pixel shows, and no allowance for filtering is made, so that a picture can stand on its lowest row.
TEST(Coverage, KnowsExactlyWhichRowsShow) {
    // Rows are counted from the top, and endRow is one past the last that shows: in the first case
    // rows 1 and 3 show, which gives 1 and 4. A picture that shows nothing gives 0 and 0.
    const struct {
        std::vector<std::string> rows;
        int firstRow, endRow;
    } cases[] = {
        {{"....", "..#.", "....", ".:..", "...."}, 1, 4},
        {{"#...", "....", "...."}, 0, 1},
        {{"####", "####"}, 0, 2},
        {{"....", "...."}, 0, 0},
    };
    for (const auto& c : cases) {
        const Image* image = paintImage(c.rows[0].size(), c.rows.size(), [&](int x, int y) {
            const char pixel = c.rows[c.rows.size() - 1 - y][x];
            return withAlpha(kWhite, pixel == '#' ? 255 : pixel == ':' ? 1 : 0);
        });
        const Coverage coverage = Coverage::of(image->getBitmap());
        EXPECT_EQ(std::pair(coverage.firstRow, coverage.endRow), std::pair(c.firstRow, c.endRow)) << c.rows[1];
    }
}

}  // namespace
