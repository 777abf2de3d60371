/*
 * Builds figures from short texts in a small rig language and checks where their slots end up.
 * FigureFiles supplies the files and turns a text into a figure, and a Stage moves time on by
 * frames. Most checks compare slot boxes, so no pixels are needed until the last test, which draws
 * on a GLStage.
 */
#include <gmock/gmock.h>

#include "Engine/skeleton/SkeletonData.h"
#include "Tests/Support/FigureFiles.h"
#include "Tests/Support/GLStage.h"
#include "Tests/Support/LogCapture.h"

using namespace engine;

namespace {

MATCHER_P4(IsBox, x, y, width, height, "") {
    *result_listener << arg.minX() << "," << arg.minY() << " " << arg.size.width << "x" << arg.size.height;
    return arg.origin.distance(Vec2(x, y)) < 0.1f && arg.size.toVec2().distance(Vec2(width, height)) < 0.1f;
}

class Skeleton : public testing::Test {
protected:
    FigureFiles files;
    Stage stage;
};

// The hip moves one point a frame, so a slot's x tells the time in "right". The pictures in
// "blink" repeat every 30 frames within its length of 100.
constexpr std::string_view kMover = R"(
bone hip
slot bar bone=hip or=tile
anim right
  hip move 0:0,0 60:60,0:linear
anim high length=30
  hip move 0:0,100
anim blink length=100
  bar show 0:bar 10:tile 20:none 30:bar repeat
)";

TEST_F(Skeleton, BonesCarryTheirChildrenAndMeshesBendBetweenThem) {
    auto* figure = files.skeleton(R"(
bone arm at=0,100
  bone hand at=0,80
slot stiff bone=hand picture=bar at=0,60
slot bent bone=arm picture=bar at=0,80 grid=1,4
  pull hand from=0,90 to=0,80
anim raise
  arm move 0:5,0
  hand rotate 0:90
)",
                                  2);
    // Places in the text count from the figure's origin, not from the parent bone, and are doubled
    // by the scale of 2. The bars, now 20 by 80, are centred at y = 120 and 160 and together span
    // 80 to 200.
    EXPECT_THAT(figure->getBoundingBox(), IsBox(-10, 80, 20, 120));

    figure->setAnimation(0, "raise", false);
    // The arm shifts the hand to (10, 160). The bar's centre, 40 below it, turns clockwise to 40
    // left of it: (-30, 160).
    EXPECT_THAT(figure->getSlotBox("stiff"), IsBox(-70, 150, 80, 20));
    // The pull grows from nothing at y = 180 to full at 160. The mesh rows at 180 and 200
    // therefore stay upright with the arm, at x = 0 to 20, while those from 160 down turn with the
    // hand and reach x = -30.
    EXPECT_THAT(figure->getSlotBox("bent"), IsBox(-30, 150, 50, 50));

    figure->findSlot("stiff")->alpha = 0;
    figure->setScale(0.5f);
    // A slot with alpha 0 does not count, so this is the bent bar's box at half size.
    EXPECT_THAT(figure->getBoundingBox(), IsBox(-15, 75, 25, 25));
}

TEST_F(Skeleton, AQueuedAnimationMixesInAsTheFirstEnds) {
    auto* figure = stage.add(files.skeleton(kMover));
    const auto place = [&] { return figure->getSlotBox("bar").middle(); };
    figure->addAnimation(0, "right", false);
    // A third of a second is 20 frames, so the mix runs from frame 40 to 60 of "right". At frame
    // 50 it is half done, which puts y near 50 of 100.
    figure->setMix("right", "high", 1.f / 3);
    figure->addAnimation(0, "high", false);

    stage.frames(30);
    EXPECT_NEAR(place().x, 30, 1.1);
    stage.frames(20);
    EXPECT_EQ(figure->getCurrentAnimation(0), "high");
    EXPECT_NEAR(place().y, 50, 11);
    stage.frames(100);
    EXPECT_EQ(place(), Vec2(0, 100));

    figure->clearTrack(0);
    stage.frames();
    // With its track cleared the figure returns to its setup pose.
    EXPECT_EQ(place(), Vec2());
}

TEST_F(Skeleton, TracksPlayTogetherAndGoOnUnderANewParent) {
    auto* figure = stage.add(files.skeleton(kMover));
    figure->addAnimation(0, "right", true);
    figure->addAnimation(1, "blink", true);
    figure->removeFromParent();
    stage.add(figure);

    stage.frames(75);
    // Frame 75 is 15 into the third round of "blink", where the tile shows, and 15 into the second
    // round of "right". Ten frames later "blink" is at 25, where nothing shows.
    EXPECT_EQ(figure->getSlotBox("bar").size, Size(20, 50));
    EXPECT_NEAR(figure->getSlotBox("bar").middle().x, 15, 1.1);
    stage.frames(10);
    EXPECT_TRUE(figure->getSlotBox("bar").isEmpty());

    // A loop that has been round once does not keep the next one waiting.
    figure->addAnimation(0, "high", true);
    EXPECT_EQ(figure->getCurrentAnimation(0), "high");
}

TEST_F(Skeleton, AFigureAmendsTheRigThatItIncludes) {
    files.write("rig.txt", "bone head at=0,50\nslot face bone=head picture=bar\nslot hat optional\n");
    auto* figure = files.skeleton(R"(
include rig.txt
bone head at=0,90
slot face size=30,30
slot hair picture=tile before=face
)");
    // The later line moves the head to y = 90 and the face follows, now 30 by 30. The new slot
    // goes in front of it in the list, and the optional one may lack a picture.
    EXPECT_THAT(figure->getSlotBox("face"), IsBox(-15, 75, 30, 30));
    EXPECT_EQ(figure->getData().slots.front().name, "hair");
    EXPECT_EQ(figure->findSlot("hat")->attachment, nullptr);
}

TEST_F(Skeleton, AMistakeGivesNullAndOneLineWithItsPlace) {
    for (const char* mistake :
         {"slot bar bone=none", "slot missing", "slot bar at=1", "slot bar colour=red", "slot", "bones a",
          "include figure.json", "slot bar before=none", "anim a\n  root move 5:0,0 2:1,1", "anim a\n  root move",
          "anim a\n  none rotate 0:1", "anim a\n  root rotate 0:1:wobbly", "skin a\n  slot none", "slot \"bar"}) {
        LogCapture log;
        EXPECT_EQ(files.skeleton(mistake), nullptr) << mistake;
        // The mistake is on the last line of its text, the first or the second.
        const char* place = std::string_view(mistake).find('\n') == std::string_view::npos ? ":1:" : ":2:";
        EXPECT_THAT(log.lines(), testing::ElementsAre(testing::StartsWith(std::string("figure.json") + place)))
            << mistake;
    }
}

TEST(SkeletonPixels, SlotsAreDrawnUprightInOrderUnlessHidden) {
    GLStage stage;
    FigureFiles files;
    paintImage(10, 40, [](int, int y) { return y < 20 ? kRed : kBlue; })->saveToFile(files / "bar.png");
    paintImage(100, 100, [](int x, int) { return x < 50 ? kRed : kGreen; })->saveToFile(files / "sheet.png");
    auto* figure = stage.add(files.skeleton("slot bar grid=2,2\nslot tile\n"));
    figure->setPosition(100, 100);
    // Both slots lie at the same place, and the tile, listed later, covers the bar. Hiding it
    // shows the bar's mesh, blue above and red below.
    EXPECT_EQ(stage.pixel(100, 110), kGreen);

    figure->findSlot("tile")->alpha = 0;
    EXPECT_EQ(stage.pixel(100, 110), kBlue);
    EXPECT_EQ(stage.pixel(100, 90), kRed);
}

}  // namespace
