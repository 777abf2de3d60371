#pragma once

#include <memory>
#include <string>

#include "Engine/core/Geometry.h"

namespace engine {
class Atlas;
class SkeletonAnimation;
class Sprite;
class Texture2D;
struct AtlasPage;
struct AtlasRegion;
struct MeshAttachment;
struct Slot;
struct WeightedMeshAttachment;
}  // namespace engine

// Shows pictures from outside a skeleton's atlas in its slots.
class SpineUtils {
public:
    // The slot's current attachment draws the texture from now on. A mesh needs one of its own picture's size. The
    // skeleton keeps the texture until another takes its place, or until it dies. Nothing changes for a null texture,
    // an unknown slot or an empty one.
    static void changeDisplay(engine::SkeletonAnimation* skeleton, const std::string& slotName,
                              engine::Texture2D* texture);
    static void changeDisplay(engine::SkeletonAnimation* skeleton, const std::string& slotName,
                              const std::string& imageFile);
    static void changeDisplayByRendertextrure(engine::SkeletonAnimation* skeleton, const std::string& slotName,
                                              engine::Texture2D* texture);
    // Forgets the textures that were handed to the skeleton. One that an attachment still draws lives on with it.
    static void clearDisplayTexs(engine::SkeletonAnimation* skeleton);

    // The slot shows that skin's attachment of the slot's own name.
    static void changeSkin(engine::SkeletonAnimation* skeleton, const std::string& skinName,
                           const std::string& slotName);

    static void meshAttachment_updateUVs(engine::MeshAttachment* mesh);
    static void weightedMeshAttachment_updateUVs(engine::WeightedMeshAttachment* mesh);

    // A page of the atlas for the texture. The atlas does not list it.
    static std::unique_ptr<engine::AtlasPage> copyAtlasPage(engine::Atlas* atlas, engine::AtlasPage* page,
                                                            engine::Texture2D* texture);
    // Makes the region cover the whole page.
    static void setAtlasRegion(engine::AtlasRegion* region, engine::AtlasPage* page);

    // Counts one if the ray from `p` to the right crosses the edge from `a` to `b` above its lower end.
    static void isCross(const engine::Vec2& a, const engine::Vec2& b, const engine::Vec2& p, int* count);

    // Skeletons carry no sprites and are not hit-tested by slot, so these do nothing.
    static void addDisplayToBone(engine::SkeletonAnimation*, const std::string&, engine::Sprite*) {}
    static void addDisplayToSlot(engine::SkeletonAnimation*, const std::string&, engine::Sprite*) {}
    static void addRTDisplayToSlot(engine::SkeletonAnimation*, const std::string&, engine::Sprite*) {}
    static bool isPointInSlot(engine::Slot*, const engine::Vec2&) { return false; }
};
