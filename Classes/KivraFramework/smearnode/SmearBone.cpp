/*
 * Makes a smear canvas the display of an armature's bone and keeps its placement there. The canvas
 * is built first and handed to the bone afterwards. setSkinData() turns a placement into a matrix
 * and caches it, and updateArmatureTransform() writes that cached matrix back. updateTransform()
 * works the other way, reading position and rotation out of the current matrix.
 */
#include "Classes/KivraFramework/smearnode/SmearBone.h"

#include <cmath>

#include "Engine/core/Log.h"
#include "Engine/skeleton/Armature.h"

using namespace engine;

namespace {

constexpr const char* kNoBone = "Bone can't be null.";

}  // namespace

SmearBone* SmearBone::createWithBone(Bone* bone, const Sprite* target, const Sprite* paint) {
    return makeWith<SmearBone>([&](SmearBone& node) { return node.initWithBone(bone, target, paint); });
}

SmearBone* SmearBone::createWithBone(Bone* bone, const std::string& targetFile, const std::string& paintFile) {
    return createWithBone(bone, Sprite::create(targetFile), Sprite::create(paintFile));
}

bool SmearBone::initWithBone(Bone* host, const Sprite* target, const Sprite* paint) {
    if (!init(target, paint)) return false;
    // The result is true whatever setBone() finds: a null host is reported there, and the canvas
    // has no bone.
    setBone(host);
    return true;
}

void SmearBone::setBone(Bone* value) {
    if (!value) return logAssertion(kNoBone);
    bone = value;
    bone->addDisplay(this, 0);
    bone->changeDisplayWithIndex(0, true);
}

void SmearBone::setSkinData(const BaseData& data) {
    skinData = data;
    setScale(data.scaleX, data.scaleY);
    // Skin data holds its skews in radians and the node wants degrees, with the sign of the second
    // one turned.
    setRotationSkew(toDegrees(data.skewX), -toDegrees(data.skewY));
    setPosition(data.x, data.y);
    // Must follow the scale, rotation and position above, since it caches the matrix they produce.
    skinTransform = getNodeToParentTransform();
    updateArmatureTransform();
}

void SmearBone::updateArmatureTransform() {
    if (!bone) return logError(kNoBone);
    setNodeToParentTransform(skinTransform);
}

void SmearBone::updateTransform() {
    if (!isVisible()) return setScale(0);
    const Mat4 m = getNodeToParentTransform();
    setPosition(m[3][0], m[3][1]);
    // Rotation is clockwise. A flattened node has no direction to read.
    if (m[0][0] != 0 || m[0][1] != 0) setRotation(-toDegrees(std::atan(m[0][1] / m[0][0])));
}

Vec2 SmearBone::positionInArmature(const Vec2& worldPoint) const {
    const Armature* armature = bone ? bone->getArmature() : nullptr;
    return armature ? armature->convertToNodeSpace(worldPoint) : worldPoint;
}

Sprite* SmearBone::getTargetByBone(Bone* bone) {
    Node* display = bone ? bone->getDisplayRenderNode() : nullptr;
    const auto* smear = dynamic_cast<SmearNode*>(display);
    // A bone that is being painted shows a canvas, not a sprite, so its target is asked for first.
    // Any other kind of display gives null.
    const Sprite* picture = smear ? smear->getTarget() : dynamic_cast<Sprite*>(display);
    return picture ? Sprite::createWithSpriteFrame(picture->getSpriteFrame()) : nullptr;
}
