/*
 * Checks the CSUtil helpers that change, hide and show what a bone displays. The fixture writes a
 * small armature file, registers it and creates the armature from it, in that order. Comparing the
 * shown node before and after a call tells a new picture on the same skin from a replaced display.
 */
#include <gtest/gtest.h>

#include "Classes/KivraFramework/Util/CSUtil.h"
#include "Engine/render/Sprite.h"
#include "Engine/skeleton/Armature.h"
#include "Engine/skeleton/ArmatureDataManager.h"
#include "Engine/skeleton/Bone.h"
#include "Tests/Support/FigureFiles.h"
#include "Tests/Support/LogCapture.h"

using namespace engine;

namespace {

// An armature whose one bone shows a skin of 10 by 40.
struct BoneHelpers : testing::Test {
    BoneHelpers() {
        files.write("cake.txt", "armature cake size=100,80\n  bone icing image=bar.png\n");
        ArmatureDataManager::getInstance()->addArmatureFileInfo("cake.txt");
        cake = Armature::create("cake");
    }

    Node* shown() const { return cake->getBone("icing")->getDisplayRenderNode(); }

    FigureFiles files;
    RefPtr<Armature> cake;
};

TEST_F(BoneHelpers, ASkinTakesTheNewPictureAndAnyOtherDisplayIsReplaced) {
    const Node* skin = shown();
    CSUtil::changeBoneSkin(cake, "icing", "sheet.png");
    EXPECT_EQ(shown(), skin);
    EXPECT_EQ(skin->getContentSize(), Size(100, 100));

    // A plain node is no skin that could take a picture, so here the sprite itself becomes the
    // display.
    cake->getBone("icing")->addDisplay(Node::create(), 0);
    Sprite* sprite = Sprite::create("bar.png");
    CSUtil::changeBoneSkin(cake, "icing", sprite);
    EXPECT_EQ(shown(), sprite);
}

TEST_F(BoneHelpers, AMissingPictureHidesTheBoneUntilItIsShownAgain) {
    const Node* skin = shown();
    // The skin keeps its old picture while it is hidden, which is why showBone brings back a size
    // of 10 by 40.
    CSUtil::changeBoneSkin(cake, "icing", "gone.png");
    EXPECT_EQ(shown(), nullptr);
    EXPECT_EQ(skin->getOpacity(), 0);

    CSUtil::showBone(cake, "icing");
    EXPECT_EQ(shown(), skin);
    EXPECT_EQ(skin->getOpacity(), 255);
    EXPECT_EQ(skin->getContentSize(), Size(10, 40));
}

TEST_F(BoneHelpers, AnUnknownBoneIsIgnoredAndANullArmatureLogged) {
    const LogCapture log;
    // An unknown bone passes without these messages; the three of them come from the turn with the
    // null armature.
    for (Armature* armature : {cake.get(), static_cast<Armature*>(nullptr)}) {
        CSUtil::changeBoneSkin(armature, "candle", "sheet.png");
        CSUtil::hideBone(armature, "candle");
        CSUtil::setBoneOpacity(armature, "candle", 10);
    }
    EXPECT_EQ(log.count("The Armature is nullptr"), 1);
    EXPECT_EQ(log.count("Armature can not be nullptr!"), 2);
}

}  // namespace
