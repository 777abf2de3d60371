#pragma once

#include "Classes/KivraFramework/smearnode/SmearNode.h"
#include "Engine/skeleton/Bone.h"

// A smear canvas that is the display of an armature's bone. It hangs on the bone as its child, so it moves with the
// bone, and world points find the canvas wherever the armature has gone since.
class SmearBone : public SmearNode {
public:
    // Null if the target or the brush is missing.
    static SmearBone* createWithBone(engine::Bone* bone, const engine::Sprite* target, const engine::Sprite* paint);
    static SmearBone* createWithBone(engine::Bone* bone, const std::string& targetFile, const std::string& paintFile);

    virtual bool initWithBone(engine::Bone* bone, const engine::Sprite* target, const engine::Sprite* paint);

    // Makes this node the bone's display 0, and shows it.
    virtual void setBone(engine::Bone* value);
    virtual engine::Bone* getBone() const { return bone; }

    // Where the canvas stands on its bone; at first, centred.
    virtual void setSkinData(const engine::BaseData& data);
    virtual const engine::BaseData& getSkinData() const { return skinData; }
    // Both put the node back where its skin data says. The matrix is not used.
    void updateArmatureTransform();
    void setAdditionalTransform(engine::Mat4*) { updateArmatureTransform(); }
    // Takes the position and rotation from the node's transform; a hidden node shrinks to nothing.
    void updateTransform();

    engine::Vec2 positionInArmature(const engine::Vec2& worldPoint) const;

    // A new sprite of the picture that a bone shows or is being painted with, or null.
    static engine::Sprite* getTargetByBone(engine::Bone* bone);

private:
    engine::WeakRef<engine::Bone> bone;
    engine::BaseData skinData;
    engine::Mat4 skinTransform = engine::kIdentity;
};
