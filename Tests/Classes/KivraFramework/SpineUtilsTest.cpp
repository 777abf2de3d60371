/*
 * Swaps textures and skins on small skeletons built from a text figure, and checks what the slot
 * then shows, who keeps a texture alive and what is logged when a name is unknown. The last test
 * covers the edge-crossing helper on its own, with plain points and no skeleton.
 */
#include "Classes/KivraFramework/Util/SpineUtils.h"

#include <gmock/gmock.h>

#include "Engine/skeleton/SkeletonData.h"
#include "Tests/Support/FigureFiles.h"
#include "Tests/Support/LogCapture.h"

using namespace engine;

namespace {

// Only region has a picture in the winter skin. The changeSkin test needs mesh to be without one.
constexpr std::string_view kFigure = R"(
slot region picture=tile
slot mesh picture=tile grid=1,1
slot weighted picture=tile grid=1,1
  pull root from=0,0 to=0,1
skin winter
  slot region picture=bar
)";

Texture2D* newTexture() { return construct<Texture2D>(Bitmap(20, 50)); }

TEST(SpineUtils, EveryKindOfAttachmentShowsTheWholeNewTexture) {
    FigureFiles files;
    auto* figure = files.skeleton(kFigure);
    auto* other = files.skeleton(kFigure);
    for (const char* slot : {"region", "mesh", "weighted"}) {
        // Two changes in a row show that the second doesn't build on texture coordinates altered
        // by the first. The missing file after them must leave the second texture in place.
        SpineUtils::changeDisplay(figure, slot, newTexture());
        Texture2D* second = newTexture();
        SpineUtils::changeDisplay(figure, slot, second);
        SpineUtils::changeDisplay(figure, slot, "missing.png");

        const Attachment& shown = *figure->findSlot(slot)->attachment;
        EXPECT_EQ(shown.texture, second) << slot;
        // The other skeleton comes from the same figure, so a change written into shared
        // attachment data would show up here.
        EXPECT_NE(other->findSlot(slot)->attachment->texture, second) << slot;
        for (const Vertex& corner : shown.vertices) {
            // Positions lie around the origin and v runs downwards: the top left corner must have
            // uv (0, 0), the bottom right one (1, 1).
            EXPECT_NEAR(corner.uv.x, corner.position.x > 0, 1e-5) << slot;
            EXPECT_NEAR(corner.uv.y, corner.position.y < 0, 1e-5) << slot;
        }
    }
}

TEST(SpineUtils, TexturesGoWhenReplacedAndWithTheirSkeleton) {
    FigureFiles files;
    RefPtr<SkeletonAnimation> figure = files.skeleton(kFigure);
    const WeakRef<Texture2D> first = newTexture(), second = newTexture();
    // The second texture is set twice, because replacing a texture by itself must not release it.
    for (Texture2D* texture : {first.get(), second.get(), second.get()})
        SpineUtils::changeDisplay(figure, "region", texture);
    // The pool may still hold references, so the weak ones tell nothing before it is drained.
    drainAutoreleasePool();
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    figure = nullptr;
    EXPECT_FALSE(second);
}

TEST(SpineUtils, ChangeSkinSwapsOneSlotOrSaysWhatIsMissing) {
    FigureFiles files;
    auto* figure = files.skeleton(kFigure);
    LogCapture log;
    SpineUtils::changeSkin(figure, "summer", "region");
    SpineUtils::changeSkin(figure, "winter", "hat");
    SpineUtils::changeSkin(figure, "winter", "mesh");
    EXPECT_THAT(log.lines(), testing::ElementsAre("not found skin named : summer!", "not found slot named : hat!",
                                                  "not found attachment in skin named : winter!"));
    SpineUtils::changeSkin(figure, "winter", "region");
    EXPECT_EQ(figure->getSlotBox("region").size, Size(10, 40));
    // The swap lives in the pose only: going back to the setup pose brings the first picture's
    // size back.
    figure->setSlotsToSetupPose();
    EXPECT_EQ(figure->getSlotBox("region").size, Size(20, 50));
}

TEST(SpineUtils, ARayThroughAVertexCountsOnce) {
    const Vec2 diamond[] = {{5, 0}, {10, 5}, {5, 10}, {0, 5}};
    const struct {
        Vec2 point;
        // Counts the edges hit by a ray to the right, odd meaning inside. From (-1, 5) it passes
        // the corners (0, 5) and (10, 5), two edges meeting at each, and must give 2, not 4. (9,
        // 1) lies right of the edge, which is at x = 6 there.
        int crossings;
    } cases[] = {{{5, 5}, 1}, {{5, 2}, 1}, {{-1, 5}, 2}, {{15, 5}, 0}, {{9, 1}, 0}};
    for (const auto& c : cases) {
        // isCross() adds to the count, so it starts at 0 for each point.
        int count = 0;
        for (int edge = 0; edge < 4; ++edge)
            SpineUtils::isCross(diamond[edge], diamond[(edge + 1) % 4], c.point, &count);
        EXPECT_EQ(count, c.crossings) << c.point.x << "," << c.point.y;
    }
}

}  // namespace
