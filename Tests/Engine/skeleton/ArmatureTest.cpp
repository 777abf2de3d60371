/*
 * Takes an armature through the removal of its file, a faulty file in its place, and several
 * changes of display, and checks that the bones keep what they hold.
 */
#include "Engine/skeleton/Armature.h"

#include <gtest/gtest.h>

#include "Engine/skeleton/ArmatureDataManager.h"
#include "Tests/Support/FigureFiles.h"

using namespace engine;

TEST(Armature, BonesKeepTheirDisplaysWhileTheFileComesAndGoes) {
    FigureFiles files;
    auto* cache = ArmatureDataManager::getInstance();
    files.write("cake.txt", "armature cake size=100,80\n  bone plate\n  bone mask at=0,20 image=bar.png opacity=0\n");
    cache->addArmatureFileInfo("cake.txt");
    const RefPtr<Armature> cake = Armature::create("cake");
    cake->setPosition(200, 200);

    cache->removeArmatureFileInfo("cake.txt");
    files.write("cake.txt", "armature cake size=100,80\n  bone plate at=oops\n");
    cache->addArmatureFileInfo("cake.txt");
    // The new file has a mistake, so no armature can be made, while the one made earlier goes on
    // working.
    EXPECT_EQ(Armature::create("cake"), nullptr);

    Bone* mask = cake->getBone("mask");
    Node* skin = mask->getDisplayRenderNode();
    // The bone is at (200, 200) + (0, 20), and the picture, 10 by 40, is centred on it.
    EXPECT_EQ(skin->getWorldBoundingBox(), Rect(195, 200, 10, 40));
    EXPECT_EQ(skin->getOpacity(), 0);
    EXPECT_GT(mask->getLocalZOrder(), cake->getBone("plate")->getLocalZOrder());

    mask->changeDisplayWithIndex(Bone::kNoDisplay);
    // Draining the pool shows that the bone itself holds the hidden display, since index 0 must
    // bring back the same node.
    drainAutoreleasePool();
    EXPECT_EQ(mask->getChildrenCount(), 0u);
    mask->changeDisplayWithIndex(0);
    EXPECT_EQ(mask->getDisplayRenderNode(), skin);

    Node* paint = Node::create();
    // Index 0 is the one on show, so the new node takes the place of the skin at once.
    mask->addDisplay(paint, 0);
    EXPECT_EQ(paint->getWorldPosition(), Vec2(200, 220));
    EXPECT_EQ(skin->getParent(), nullptr);
}
