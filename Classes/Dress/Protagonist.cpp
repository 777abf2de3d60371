/*
 * Draws the figure as a skeleton whose slots take the pictures of the clothes she wears. init
 * restores the saved outfit, and every change goes through dressUp, which hides what conflicts,
 * fills the item's own slots, shows the matching half again and records the item with
 * RoleClothingManager. Once touches are enabled, a tap on her hair leads to the dress-up screen.
 */
#include "Classes/Dress/Protagonist.h"

#include <fmt/core.h>

#include "Classes/GameData/PropManager.h"
#include "Classes/GameData/RoleClothingManager.h"
#include "Classes/KivraFramework/Util/SpineUtils.h"
#include "Classes/Ways.h"
#include "Engine/render/TextureCache.h"
#include "Engine/skeleton/SkeletonAnimation.h"
#include "Engine/skeleton/SkeletonData.h"
#include "Engine/storage/FileUtils.h"

using namespace engine;

namespace {

constexpr Size kFigureSize{100, 350};
constexpr int kIdleTrack = 1;
constexpr std::pair<SORT, int> kDefaultOutfit[] = {
    {SORT::HAIR, 2010000}, {SORT::TOP, 2020000}, {SORT::BOTTOM, 2030000}};
// A longer step to the right or upward is no longer a tap.
constexpr float kTapSlack = 5;
constexpr float kCurtainSeconds = 2;

// Null if the item has no picture for that slot.
Texture2D* pictureOf(const Prop& item, std::size_t slot, std::size_t slotCount) {
    // A sort with several slots numbers its pictures from 1: slot 0 of item 2010000, a hair, ends
    // in 2010000_1.png. A sort with one slot has no suffix, as in 2030000.png.
    const std::string file =
        fmt::format("content/props/res/{}/{}{}.png", PropManager::getPropNameBySort(item.getSort()), item.getId(),
                    slotCount == 1 ? "" : fmt::format("_{}", slot + 1));
    return FileUtils::getInstance()->isFileExist(file) ? TextureCache::getInstance()->addImage(file) : nullptr;
}

}  // namespace

bool Protagonist::init() {
    if (!Layer::init()) return false;
    setContentSize(kFigureSize);

    skeleton = SkeletonAnimation::create("spine/skeleton.json", "spine/skeleton.atlas");
    if (!skeleton) return false;
    skeleton->setPosition(kFigureSize.width / 2, 0);
    addChild(skeleton);
    skeleton->addAnimation(kIdleTrack, "idle_1", true);

    dressLastClothes();
    return true;
}

void Protagonist::dressLastClothes() {
    // A copy, because dressUp and eraseClothing change the manager's record while the loop below
    // runs.
    const auto outfit = RoleClothingManager::getInstance()->getClothingData();
    // Comes before any dressing, since dressUp shows the slots it needs again.
    showSlots(modelSlots.getInitHideSlots(), false);
    if (outfit.empty())
        for (const auto& [sort, id] : kDefaultOutfit) dressInDefault(sort);

    for (const auto& [sort, id] : outfit) {
        const Prop* item = PropManager::getInstance()->getPropConfig(id);
        // A saved id that is no longer known, or that belongs to another sort, is erased and
        // replaced by the default, if the sort has one.
        if (item && item->getSort() == sort) {
            dressUp(item);
        } else {
            RoleClothingManager::getInstance()->eraseClothing(sort);
            dressInDefault(sort);
        }
    }
}

// The default for a dress is the default top and bottom; shoes, socks and headwear have none.
void Protagonist::dressInDefault(SORT wanted) {
    for (const auto& [sort, id] : kDefaultOutfit)
        if (sort == wanted || (wanted == SORT::DRESS && sort != SORT::HAIR))
            dressUp(PropManager::getInstance()->getPropConfig(id));
}

void Protagonist::dressUp(const Prop* item) {
    if (!item) return;
    const SORT sort = item->getSort();
    // Copied, because the collisionSlots call on the next line refills the list that
    // getSlotsBySORT returned.
    const ModelSlots::Names slots = modelSlots.getSlotsBySORT(sort);
    showSlots(modelSlots.collisionSlots(sort), false);
    for (std::size_t index = 0; index < slots.size(); ++index) {
        Texture2D* picture = pictureOf(*item, index, slots.size());
        // A slot without a picture is hidden. A top with two pictures thus leaves the third top
        // slot empty instead of showing a piece of the previous one.
        showSlots({slots[index]}, picture != nullptr);
        SpineUtils::changeDisplay(skeleton, slots[index], picture);
    }
    showSlots(modelSlots.getRelySlots(sort), true);
    RoleClothingManager::getInstance()->holdClothing(sort, item->getId());
}

void Protagonist::showSlots(const ModelSlots::Names& names, bool show) {
    for (const std::string& name : names)
        if (Slot* slot = skeleton->findSlot(name)) slot->alpha = show ? 1 : 0;
}

void Protagonist::setTouchEnable(bool enable) {
    // The listener is made on the first enabling and then only switched on and off. Disabling
    // before that does nothing.
    if (enable && !touchListener) touchListener = listenToTouches(false);
    if (touchListener) touchListener->setEnabled(enable);
}

Rect Protagonist::getHairBox() const {
    return transformRect(skeleton->getNodeToWorldTransform(), skeleton->getSlotBox("hair_1"));
}

bool Protagonist::onTouchBegan(Touch* touch) {
    if (!isVisible()) return false;
    moved = false;
    return getHairBox().contains(touch->getLocation());
}

void Protagonist::onTouchMoved(Touch* touch) {
    if (touch->getDelta().x > kTapSlack || touch->getDelta().y > kTapSlack) moved = true;
}

void Protagonist::onTouchEnded(Touch* touch) {
    // The finger must also lift within the hair's box, which is measured again here because the
    // idle animation may have moved it.
    if (moved || !getHairBox().contains(touch->getLocation())) return;
    ways::toDressUp(ways::curtain(kCurtainSeconds));
}
