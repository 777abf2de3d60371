/*
 * Builds a node tree from named armature data: one bone per entry, each with a skin as its display
 * 0. The data is read only during init, so it may be removed from the manager afterwards.
 */
#include "Engine/skeleton/Armature.h"

#include "Engine/core/Log.h"
#include "Engine/skeleton/ArmatureDataManager.h"
#include "Engine/skeleton/Skin.h"

namespace engine {

bool Armature::init(const std::string& name) {
    const ArmatureData* data = ArmatureDataManager::getInstance()->getArmatureData(name);
    if (!data) {
        logError("There is no armature named {}", name);
        return false;
    }
    setName(name);
    setContentSize(data->size);

    int zOrder = 0;
    for (const auto& boneData : data->bones) {
        Bone* bone = construct<Bone>();
        bone->setPosition(boneData.position);
        addChild(bone, zOrder++, boneData.name);

        Skin* skin = construct<Skin>();
        // A bone without an image still gets its skin, with the opacity set.
        if (!boneData.image.empty()) skin->setTexture(boneData.image);
        skin->setOpacity(boneData.opacity);
        bone->addDisplay(skin, 0);
        bone->changeDisplayWithIndex(0);
    }
    return true;
}

Rect Armature::getBoundingBox() const {
    // The content is centred on the origin, so a size of 100 by 60 starts at (-50, -30).
    // Node::getWorldBoundingBox picks this box up as well.
    return transformRect(getNodeToParentTransform(), {-getContentSize().middle(), getContentSize()});
}

}  // namespace engine
