/*
 * Paints, sprinkles and cuts cakes in a simulated game and checks which decorations then count.
 * The fixture is the delegate of each view that it shows, and collects the ids reported as
 * changes. A decoration has to be selected before painting or sprinkling, as the reports and the
 * list of decorations go by the selected id. The last test asks for bones, pictures and areas that
 * do not exist, and expects each to be passed over without a report.
 */
#include "Classes/Decoration/CakeView.h"

#include <gmock/gmock.h>

#include "Classes/GameData/DecorateDataManager.h"
#include "Classes/KivraFramework/smearnode/SmearBone.h"
#include "Tests/Support/Game.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int kIcing = 1010101;
const std::string kIcingImage = "content/decorate/10100/birthday_icing/1010101.png";

class CakeViewTest : public testing::Test, public CakeDecorationChangeDelegate {
protected:
    CakeView* show(int cakeId) {
        CakeView* view = CakeView::create(cakeId);
        view->setPosition(400, 320);
        view->setDelegate(this);
        game.scene()->addChild(view);
        return view;
    }
    void onDecorationChanged(long id) override { changes.push_back(id); }

    Game game;
    std::vector<long> changes;
};

}  // namespace

TEST_F(CakeViewTest, APaintCountsFromTheEleventhCellAndIsPaidForAtTheFinish) {
    CakeView* cake = show(10100);
    cake->changeControlBone({"icing_1"}, {kIcingImage});
    cake->setCurrentSelectedDecorateID(kIcing);
    const Rect box = drive::find<SmearBone>()->getSprite()->getWorldBoundingBox();
    // The box is split into five by five cells, each touched at its centre. Cell 7 is column 2 of
    // row 1, so 0.5 of the width and 0.3 of the height.
    for (int cell = 0; cell < 25; ++cell) {
        // Checked before the cell is painted: at 10 there is no report yet, at 11 there is one,
        // and it stays the only one up to the end.
        EXPECT_EQ(changes.size(), cell > 10 ? 1u : 0u) << cell << " cells painted";
        cake->drawAtPosition(box.origin +
                             Vec2(box.size.width * (cell % 5 + 0.5f), box.size.height * (cell / 5 + 0.5f)) / 5);
    }
    EXPECT_THAT(cake->getCakeDecorations(), ElementsAre(kIcing));
    EXPECT_EQ(DecorateDataManager::getInstance()->getCurrentDecorateItemCount(kIcing), 0);
    cake->syncCakeCandyAndSmearItemData();
    // Painting left the count at 0. Only the sync takes one off, and it goes below zero as the
    // player had none.
    EXPECT_EQ(DecorateDataManager::getInstance()->getCurrentDecorateItemCount(kIcing), -1);

    const SmearBone* layer = drive::find<SmearBone>();
    // A picture that is missing keeps the layer and turns its paint into an eraser.
    cake->changeControlBone({"icing_1"}, {"none.png"});
    EXPECT_EQ(drive::find<SmearBone>(), layer);
    EXPECT_EQ(layer->getPaintType(), SmearNode::ERASE);
}

TEST_F(CakeViewTest, SprinklesStayOnlyInsideTheirArea) {
    CakeView* cake = show(10100);
    cake->setCurrentSelectedDecorateID(7);
    const Rect area = cake->getCandyAreaInWorldSpace();
    // The corner of the area is refused and leaves the candy without a parent. The two in the
    // middle both stay but make one report between them.
    for (const auto& [point, stays] : {std::pair(area.origin, false), {area.middle(), true}, {area.middle(), true}}) {
        Node* candy = Node::create();
        cake->addCandy(candy, point);
        EXPECT_EQ(candy->getParent() != nullptr, stays);
    }
    EXPECT_THAT(changes, ElementsAre(7));
}

TEST_F(CakeViewTest, TheCutTakes206Strokes) {
    CakeView* cake = show(10400);
    int strokes = 0;
    // The limit of 300 ends the loop if the cut never reports that it is done. The stroke that
    // finishes it is counted too.
    for (bool done = false; !done && strokes < 300; ++strokes) cake->doClipAction([&] { done = true; });
    EXPECT_EQ(strokes, 206);
}

TEST_F(CakeViewTest, WhatIsMissingIsSkipped) {
    EXPECT_FALSE(CakeView::create(999));
    CakeView* cake = show(10300);
    cake->setCurrentSelectedDecorateID(7);
    const Vec2 middle = cake->getCakeMaskAreaInWorldSpace().middle();

    cake->changeControlBone({"ganache_1", "no_bone_1", "border_1"}, {"none.png", kIcingImage, kIcingImage});
    // A missing picture does not cost a bone its place in the list, but a bone that the cake lacks
    // is left out.
    EXPECT_THAT(cake->getCurrentControlBoneNames(), ElementsAre("ganache_1", "border_1"));
    cake->changeControlBone({"ganache_1"}, {"none.png"});
    cake->drawAtPosition(middle);
    cake->changeCakeDecoration("no_bone_1", kIcingImage);
    cake->addDecoration("none.png", middle);
    // This cake has no area for sprinkles, and only one piece.
    cake->addCandy(Node::create(), middle);
    cake->showControlAreaTip(true);
    EXPECT_TRUE(cake->getCandyAreaInWorldSpace().isEmpty());
    bool wentOn = false;
    // There is no next piece, yet the callback has to run, or whoever waits for it would be stuck.
    cake->showNextPieceOfCake(true, [&] { wentOn = true; });
    game.seconds(0.6f);

    EXPECT_TRUE(wentOn);
    EXPECT_THAT(cake->getCakeDecorations(), IsEmpty());
    EXPECT_THAT(changes, IsEmpty());
}
