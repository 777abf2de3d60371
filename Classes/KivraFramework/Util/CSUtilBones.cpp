// The armature half of CSUtil.
#include "Classes/KivraFramework/Util/CSUtil.h"
#include "Engine/core/Log.h"
#include "Engine/skeleton/Armature.h"
#include "Engine/skeleton/Bone.h"
#include "Engine/skeleton/Skin.h"

using namespace engine;

namespace {

// Logs a null armature and passes it on as a null bone, so the callers need to test the bone
// alone.
Bone* findBone(Armature* armature, const std::string& boneName) {
    if (!armature) logError("Armature can not be nullptr!");
    return armature ? armature->getBone(boneName) : nullptr;
}

}  // namespace

void CSUtil::changeBoneSkin(Armature* armature, const std::string& boneName, const std::string& imageFile) {
    changeBoneSkin(armature, boneName, Sprite::create(imageFile));
}

void CSUtil::changeBoneSkin(Armature* armature, const std::string& boneName, Sprite* sprite) {
    if (!armature) return logAssertion("The Armature is nullptr");
    Bone* bone = armature->getBone(boneName);
    if (!bone) return;

    // A bone hidden by hideBone stands at display -1, so display 0 is selected before
    // getDisplayRenderNode is asked for its node.
    bone->changeDisplayWithIndex(0, true);
    if (!sprite) {
        hideBone(armature, boneName);
    } else if (auto* skin = dynamic_cast<Skin*>(bone->getDisplayRenderNode())) {
        // The skin stays on the bone and takes over just the frame; `sprite` merely carries it
        // here.
        skin->setSpriteFrame(sprite->getSpriteFrame());
    } else {
        bone->addDisplay(sprite, 0);
        bone->changeDisplayWithIndex(0, true);
    }
}

void CSUtil::hideBone(Armature* armature, const std::string& boneName) {
    Bone* bone = findBone(armature, boneName);
    if (!bone) return;
    // The opacity goes first: after the switch to -1 this display is no longer the current one,
    // and its node could not be fetched this way.
    if (Node* display = bone->getDisplayRenderNode()) display->setOpacity(0);
    bone->changeDisplayWithIndex(-1, true);
}

void CSUtil::showBone(Armature* armature, const std::string& boneName) { setBoneOpacity(armature, boneName, 255); }

void CSUtil::setBoneOpacity(Armature* armature, const std::string& boneName, int opacity) {
    Bone* bone = findBone(armature, boneName);
    if (!bone) return;
    // Undoes the -1 of hideBone, so that there is a node to take the opacity. `opacity` has to lie
    // in 0 to 255: the cast keeps eight bits, and 256 would become 0.
    if (bone->getCurrentDisplayIndex() < 0) bone->changeDisplayWithIndex(0, true);
    if (Node* display = bone->getDisplayRenderNode()) display->setOpacity(static_cast<std::uint8_t>(opacity));
}
