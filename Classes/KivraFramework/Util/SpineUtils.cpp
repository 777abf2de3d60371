/*
 * Changes what the slots of a skeleton show, either by giving a slot's attachment a new texture or
 * by taking the attachment from another skin. A new texture needs new texture coordinates, which
 * depend on the kind of attachment. The textures are also held in a component on the skeleton's
 * node, one for each slot name, so a later change to the same slot replaces the earlier entry. The
 * atlas helpers prepare a page and a region that cover one whole texture.
 */
#include "Classes/KivraFramework/Util/SpineUtils.h"

#include "Engine/core/Log.h"
#include "Engine/render/TextureCache.h"
#include "Engine/skeleton/SkeletonAnimation.h"
#include "Engine/skeleton/SkeletonData.h"

using namespace engine;

namespace {

constexpr Rect kWholeTexture{0, 0, 1, 1};

// Kept with the skeleton's node, so that the textures go when it does.
struct DisplayTextures : Ref {
    std::map<std::string, RefPtr<Texture2D>> bySlot;
};

// Lays the mesh's part of its atlas page on the top left of its new texture, pixel for pixel.
void mapOntoTexture(MeshAttachment& mesh) {
    const Size size = mesh.texture->getContentSize();
    for (std::size_t index = 0; index < mesh.vertices.size(); ++index) {
        // `uvs` are shares of the atlas page. With a page 1024 wide, a region starting at 0.25 and
        // a value of 0.5, the share is 0.25, or 256 pixels; on a texture 512 wide that becomes
        // 0.5.
        const Vec2 share = mesh.uvs[index] - mesh.regionBounds.origin;
        mesh.vertices[index].uv = {share.x * mesh.pageSize.width / size.width,
                                   share.y * mesh.pageSize.height / size.height};
    }
}

}  // namespace

void SpineUtils::changeDisplay(SkeletonAnimation* skeleton, const std::string& slotName, Texture2D* texture) {
    const Slot* slot = skeleton->findSlot(slotName);
    if (!texture || !slot || !slot->attachment) return;

    if (!skeleton->getComponent<DisplayTextures>()) skeleton->addComponent(makeRef<DisplayTextures>());
    skeleton->getComponent<DisplayTextures>()->bySlot[slotName] = texture;

    // This has to come before the mapping, which reads the size of the new texture from the mesh.
    slot->attachment->texture = texture;
    if (auto* region = dynamic_cast<RegionAttachment*>(slot->attachment)) {
        region->setUVs(kWholeTexture);
    } else if (auto* weighted = dynamic_cast<WeightedMeshAttachment*>(slot->attachment)) {
        weightedMeshAttachment_updateUVs(weighted);
        mapOntoTexture(*weighted);
    } else if (auto* mesh = dynamic_cast<MeshAttachment*>(slot->attachment)) {
        mapOntoTexture(*mesh);
        meshAttachment_updateUVs(mesh);
    }
}

void SpineUtils::changeDisplay(SkeletonAnimation* skeleton, const std::string& slotName, const std::string& imageFile) {
    changeDisplay(skeleton, slotName, TextureCache::getInstance()->addImage(imageFile));
}

void SpineUtils::changeDisplayByRendertextrure(SkeletonAnimation* skeleton, const std::string& slotName,
                                               Texture2D* texture) {
    changeDisplay(skeleton, slotName, texture);
}

// Gives up the held references; the attachments are not put back to their atlas page here.
void SpineUtils::clearDisplayTexs(SkeletonAnimation* skeleton) {
    if (auto* textures = skeleton->getComponent<DisplayTextures>()) textures->bySlot.clear();
}

void SpineUtils::changeSkin(SkeletonAnimation* skeleton, const std::string& skinName, const std::string& slotName) {
    SkeletonData& data = skeleton->getData();
    const int skin = indexByName(data.skins, skinName);
    if (skin < 0) return logError("not found skin named : {}!", skinName);
    const int slot = indexByName(data.slots, slotName);
    if (slot < 0) return logError("not found slot named : {}!", slotName);
    // The attachment is looked up under the slot's own name, so the skin must list it by that
    // name. A name that is not found is logged and leaves the data as it was.
    Attachment* attachment = data.skins[skin].getAttachment(slot, slotName);
    if (!attachment) return logError("not found attachment in skin named : {}!", skinName);
    data.slots[slot].attachment = attachment;
}

void SpineUtils::meshAttachment_updateUVs(MeshAttachment* mesh) { mesh->updateUVs(); }

void SpineUtils::weightedMeshAttachment_updateUVs(WeightedMeshAttachment* mesh) { mesh->updateUVs(); }

// The copy belongs to the caller. `texture` must not be null, and its size becomes the page's,
// which setAtlasRegion then reads.
std::unique_ptr<AtlasPage> SpineUtils::copyAtlasPage(Atlas* atlas, AtlasPage* /*page*/, Texture2D* texture) {
    auto page = std::make_unique<AtlasPage>(atlas->getFirstPage());
    page->name = "SelfAtlasPage";
    page->texture = texture;
    page->size = texture->getContentSize();
    return page;
}

void SpineUtils::setAtlasRegion(AtlasRegion* region, AtlasPage* page) {
    region->rect.size = region->untrimmedSize = page->size;
    region->offset = {};
    region->uv = kWholeTexture;
    region->rotated = false;
    region->page = page;
}

// Adds one to `count` if a ray from `p` to the right meets the edge; the caller starts at zero and
// goes through the edges. The lower end is left out and the upper one included, so a shared corner
// is not counted twice and a level edge never counts.
void SpineUtils::isCross(const Vec2& a, const Vec2& b, const Vec2& p, int* count) {
    if (p.y <= std::min(a.y, b.y) || p.y > std::max(a.y, b.y)) return;
    // An upright edge has no finite slope and gives its x directly. For (0, 0) to (4, 8) and a
    // point at height 4, the slope is 2 and the edge lies at x = 2.
    const float edgeX = a.x == b.x ? a.x : (p.y - a.y) / ((a.y - b.y) / (a.x - b.x)) + a.x;
    if (p.x <= edgeX) ++*count;
}
