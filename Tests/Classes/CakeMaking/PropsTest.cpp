/*
 * Drags an ingredient, shakes a candy shaker and stores the contents of a pot, each inside a
 * simulated game. The two fixtures are also the delegates of what they test: DraggedItem writes
 * each report down as a word, so that a test can compare the whole sequence, and Shaker notes
 * where each candy lands. The pot has no delegate and is checked through its stored texture and
 * the image file written from it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Classes/CakeMaking/Props/CandyNode.h"
#include "Classes/CakeMaking/Props/Pot.h"
#include "Engine/audio/AudioEngine.h"
#include "Engine/core/WorkQueue.h"
#include "Engine/render/Image.h"
#include "Engine/scene/Scene.h"
#include "Tests/Support/Game.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Vec2 kHome{200, 200};
constexpr Vec2 kTarget{700, 200};
constexpr int kZOrder = 3;

class DraggedItem : public testing::Test, public DragSpriteDelegate {
protected:
    DraggedItem() {
        item->setPosition(kHome);
        item->setOriginalScale(1);
        item->setResponsePoint(kTarget);
        item->setDelegate(this);
        shelf->addChild(item, kZOrder);
        game.scene()->addChild(shelf);
    }

    void onItemTouchEnd(DragSprite*, Vec2) override { reports.push_back("end"); }
    void onItemClicked(DragSprite*) override { reports.push_back("click"); }
    void onItemResponsed(DragSprite*) override { reports.push_back("arrive"); }
    void onItemReseted(DragSprite*) override { reports.push_back("home"); }

    // Declared first, so that the game is up before the nodes below are created and goes down
    // after the other members.
    Game game;
    Node* shelf = Node::create();
    CakeMaterial* item = CakeMaterial::create(material::kFlour);
    std::vector<std::string> reports;
};

TEST_F(DraggedItem, GoesHomeFromOutsideItsReachAndSnapsFromWithin) {
    // The reach ends between 119 and 120 units from the target: at 120 the item goes home, and at
    // 119, further down, it snaps.
    game.drag(kHome, kTarget - Vec2(120, 0), 1);
    game.seconds(0.3f);
    EXPECT_THAT(reports, ElementsAre("end", "home"));
    EXPECT_EQ(item->getPosition(), kHome);

    reports.clear();
    item->setShouldMoveToResponsePosition(false);
    game.down(0, kHome);
    game.move(0, kTarget - Vec2(119, 0));
    // Within reach the item still stays under the finger. It jumps to the target only when the
    // finger lifts, even with the move to the response position turned off.
    EXPECT_EQ(item->getPosition(), kTarget - Vec2(119, 0));
    game.up(0);
    EXPECT_THAT(reports, ElementsAre("arrive", "arrive", "end"));
    EXPECT_EQ(item->getPosition(), kTarget);
}

TEST_F(DraggedItem, IsClickedOnlyWhileItsParentShows) {
    // A drag of 14 units is still a click, and the item goes home after it.
    game.drag(kHome, kHome + Vec2(14, 0), 1);
    EXPECT_THAT(reports, ElementsAre("click", "end", "home"));

    reports.clear();
    shelf->setVisible(false);
    game.tap(kHome);
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(DraggedItem, SeeksWithItsTriggerAnchorButIsReleasedByItsCentre) {
    // The anchor lies at the item's upper edge. With the centre 150 below the target that edge is
    // near enough to report an arrival, but on release the centre counts, and 150 is beyond the
    // reach.
    item->setTriggerAnchorPosition({0.5f, 1});
    item->setShouldMoveToResponsePosition(false);
    game.drag(kHome, kTarget - Vec2(0, 150), 1);
    game.seconds(0.5f);
    EXPECT_THAT(reports, ElementsAre("arrive", "end", "home"));
}

TEST_F(DraggedItem, KeepsItsZOrderWhenCaughtOnTheWayHome) {
    game.drag(kHome, {500, 500});
    // Catches the item in flight. A second later there is still no "home", so the catch has
    // stopped the return.
    game.down(0, item->getPosition());
    game.seconds(1);
    EXPECT_EQ(item->getLocalZOrder(), kTopZOrder);
    EXPECT_THAT(reports, ElementsAre("end"));

    game.up(0);
    game.seconds(1);
    // The item was already raised when it was caught. Had the catch noted that order as the one to
    // restore, it would stay on top for good.
    EXPECT_EQ(item->getLocalZOrder(), kZOrder);
    EXPECT_EQ(item->getPosition(), kHome);
}

class Shaker : public testing::Test, public CandyNodeDelegate {
protected:
    Shaker() {
        shaker->setPosition(400, 400);
        shaker->setOriginalScale(1);
        shaker->setCandyLocatedArea(area);
        CandyNode::setCandyDelegate(this);
        table->addChild(shaker);
        game.scene()->addChild(table);
        shaker->enterShakeMode();
    }

    void onCandyArriveDestination(Node* candy) override {
        landings.push_back(candy->getPosition());
        // A landed candy is taken away at once, so that the children of the table are the shaker
        // and the candies in the air.
        candy->removeFromParent();
    }

    Game game;
    const Rect area{300, 100, 200, 500};
    Node* table = Node::create();
    CandyNode* shaker = CandyNode::create("");
    std::vector<Vec2> landings;
};

TEST_F(Shaker, DropsTwentyAtATimeIntoItsAreaBelowTheSpout) {
    std::size_t mostInAir = 0;
    for (int frame = 0; frame < 180; ++frame) {
        // Entering the mode again in each frame must not start another sound: one loop is expected
        // after 180 calls.
        shaker->enterShakeMode();
        game.frames();
        mostInAir = std::max(mostInAir, table->getChildrenCount() - 1);
    }
    EXPECT_EQ(mostInAir, 20u);
    EXPECT_EQ(AudioEngine::getInstance()->getLoopingEffects().size(), 1u);
    ASSERT_GT(landings.size(), 40u);
    for (const Vec2 landing : landings) EXPECT_TRUE(area.contains(landing) && landing.y < 400) << landing.y;

    shaker->exitShakeMode();
    EXPECT_THAT(AudioEngine::getInstance()->getLoopingEffects(), IsEmpty());
}

TEST_F(Shaker, TakesItsSoundAndItsFallingCandiesWithItWhenRemoved) {
    game.seconds(1);
    shaker->removeFromParent();
    EXPECT_THAT(AudioEngine::getInstance()->getLoopingEffects(), IsEmpty());
    EXPECT_GT(table->getChildrenCount(), 0u);

    landings.clear();
    game.frames();
    // Set again so that a candy still falling would be heard of. The empty list then shows that
    // none lands once its shaker is gone.
    CandyNode::setCandyDelegate(this);
    game.seconds(2);
    EXPECT_THAT(landings, IsEmpty());
    EXPECT_EQ(table->getChildrenCount(), 0u);
}

TEST(Pot, StoresItsLatestContentsUpright) {
    Game game;
    EXPECT_EQ(Pot::getMaterialsInPotTexture(), nullptr);
    Pot* pot = Pot::create();
    game.scene()->addChild(pot);
    pot->storeMaterialsInPot();
    // Holding the first texture keeps its address from being used again, so that a different
    // pointer below does mean a new texture.
    const RefPtr<Texture2D> empty = Pot::getMaterialsInPotTexture();
    ASSERT_NE(empty, nullptr);

    pot->setFlourIncreasePercent(1);
    pot->storeMaterialsInPot();
    EXPECT_NE(Pot::getMaterialsInPotTexture(), empty.get());
    // At once, while its file is still on its way to the disk.
    EXPECT_GT(Pot::getMaterialsInPotTexture()->getCoverage().bounds.size.height,
              empty->getCoverage().bounds.size.height);
    // The file is written by queued work, which has to finish before the image is read back.
    WorkQueue::finishAll();
    const Image* stored = Image::createWithFile(game.getDataDir() + "/materialImage.png");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->getPixel(220, 80).a, 255) << "the peak of the mound";
    // Clear here and opaque at 80 shows that the image is the right way up. Upside down, the mound
    // would not be at the top.
    EXPECT_EQ(stored->getPixel(220, 240).a, 0) << "under the mound, where the bowl itself is";
}

}  // namespace
