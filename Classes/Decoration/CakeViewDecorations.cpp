// What is put on the cake, where it may go, and what it costs.
#include <algorithm>

#include "Classes/Decoration/CakeView.h"
#include "Classes/Decoration/ScaleDecorate.h"
#include "Classes/GameData/DecorateDataManager.h"
#include "Classes/KivraFramework/BVAudioUtil.h"
#include "Classes/KivraFramework/Util/CSUtil.h"
#include "Classes/KivraFramework/Util/StringHelper.h"
#include "Engine/action/Actions.h"
#include "Engine/render/OutlineTracer.h"
#include "Engine/render/ParticleSystem.h"
#include "Engine/skeleton/Armature.h"

using namespace engine;
using kivraFramework::Polygon;

namespace {

// Applies to stickers placed directly in the view, and keeps them beneath the bursts and the area
// tip at kTopZOrder.
constexpr int kStickerZOrder = kTopZOrder - 10;

// "tower_1" and "tower_2" are both of the group "tower".
std::string groupOf(const std::string& boneName) { return boneName.substr(0, boneName.size() - 2); }

// A negative delta takes items from the stock, a positive one puts them back.
void changeStock(int id, int delta) { DecorateDataManager::getInstance()->updateCurrentDecorateItemCount(id, delta); }

}  // namespace

// Replaces the whole list and, unlike addCurrentControlBoneName, does not check the names against
// the armature.
void CakeView::setCurrentControlBoneName(const std::vector<std::string>& boneNames) {
    currentControlBoneNames = boneNames;
    if (std::ranges::count(boneNames, "princess_body_1") > 0) showPlainDoll();
}

void CakeView::addCurrentControlBoneName(const std::string& name) {
    if (armature->getBone(name)) currentControlBoneNames.push_back(name);
}

// She stands in until the player has chosen, and is no item: she is neither recorded nor paid for.
void CakeView::showPlainDoll() {
    // Body and hair are checked separately, by group name, so coming back to this step leaves a
    // chosen part as it is and fills in only the other.
    if (!boneDecorations.contains("princess_body")) showOnBone("princess_body_1", "content/decorate/10400/1040500.png");
    if (!boneDecorations.contains("princess_hair")) showOnBone("princess_hair_1", "content/decorate/10400/1040600.png");
}

// Only shows the part and celebrates it. The books are kept by changeCakeDecoration, which is why
// the plain doll can use this too.
void CakeView::showOnBone(const std::string& boneName, const std::string& imagePath) {
    CSUtil::changeBoneSkin(armature, boneName, imagePath);
    ParticleSystem::addBurst("particle/material_correct.plist", this, bonePositionInView(boneName), kTopZOrder);
    playSound("sounds/RuziRozuviv/complete.mp3");
}

void CakeView::changeCakeDecoration(const std::string& boneName, const std::string& imagePath) {
    // Leaves before anything is booked, so a missing bone costs no item.
    if (!armature->getBone(boneName)) return;
    showOnBone(boneName, imagePath);

    const int id = currentSelectedDecorateID;
    // If the group "tower" holds item 7 and 8 is chosen, the entry becomes 8, 7 goes back to the
    // stock and 8 is taken from it. Choosing 7 again gives one back and takes one, so the stock
    // ends up unchanged.
    const auto [entry, isFirst] = boneDecorations.try_emplace(groupOf(boneName), id);
    if (!isFirst) changeStock(std::exchange(entry->second, id), +1);
    changeStock(id, -1);
    tellDelegate(id);
}

void CakeView::addDecoration(const std::string& imagePath, Vec2 point) {
    ScaleDecorate* sticker = ScaleDecorate::create(imagePath);
    // The point is the sticker's middle and its foot is half a height lower: a sticker 100 high,
    // dropped at y 300, is tested at y 250. One that fails is neither booked nor shown.
    if (!sticker || !isInside(mask, point - Vec2(0, sticker->getContentSize().height / 2))) return;

    const int id = currentSelectedDecorateID;
    stickerIds.push_back(id);
    changeStock(id, -1);
    tellDelegate(id);

    sticker->setDelegate(this);
    // The name carries the item's id, because another item may be selected by the time this
    // sticker is dragged off the cake.
    sticker->setName(std::to_string(id));
    playSound("sounds/RuziRozuviv/sugar.mp3");

    // With a "container" bone, the sticker joins the armature at that bone's depth, among the
    // cake's own parts; without one, it lies on the view. Its position must be converted for
    // whichever parent it gets.
    const Bone* container = armature->getBone("container");
    Node* holder = container ? static_cast<Node*>(armature) : this;
    sticker->setPosition(holder->convertToNodeSpace(point));
    holder->addChild(sticker, container ? container->getLocalZOrder() : kStickerZOrder);
}

void CakeView::onScaleItemTouchBegin(ScaleDecorate*, Vec2) { showControlAreaTip(false); }

void CakeView::onScaleItemTouchEnd(ScaleDecorate* sticker, Vec2) {
    removeControlAreaTip();
    // The middle of the lower edge in the sticker's own space, so the test follows any scaling or
    // turning by the player. If the foot is still on the cake, the books stay as they are.
    if (isInside(mask, sticker->convertToWorldSpace({sticker->getContentSize().width / 2, 0}))) return;

    const int id = StringHelper::toInt(sticker->getName());
    // Two stickers of one item list its id twice. Erasing a single entry returns one item and
    // leaves the other paid for; which entry goes makes no difference, as they are equal.
    if (const auto listed = std::ranges::find(stickerIds, id); listed != stickerIds.end()) {
        stickerIds.erase(listed);
        changeStock(id, +1);
        tellDelegate(id);
    }
    // Comes last, since the sticker may be freed with it and its name is needed above.
    sticker->removeFromParent();
}

void CakeView::addCandy(Node* candy, Vec2 point) {
    // Outside the area the candy is not added to the view, and nothing is recorded.
    if (!isInside(candyContainer, point)) return;
    recordCandyOrSmear();
    candy->setPosition(convertToNodeSpace(point));
    addChild(candy);
}

void CakeView::recordCandyOrSmear() {
    // Keeps each id in the list once, so the delegate hears of it once and the finish charges one
    // item, however many candies were strewn.
    if (std::ranges::count(candyAndSmearIds, currentSelectedDecorateID) > 0) return;
    candyAndSmearIds.push_back(currentSelectedDecorateID);
    tellDelegate(currentSelectedDecorateID);
}

void CakeView::tellDelegate(int id) {
    if (delegate) delegate->onDecorationChanged(id);
}

std::vector<int> CakeView::getCakeDecorations() const {
    std::vector<int> ids;
    for (const auto& [group, id] : boneDecorations) ids.push_back(id);
    ids.insert(ids.end(), stickerIds.begin(), stickerIds.end());
    ids.insert(ids.end(), candyAndSmearIds.begin(), candyAndSmearIds.end());
    return ids;
}

void CakeView::syncCakeCandyAndSmearItemData() {
    // Parts and stickers are left out because they were paid for when they were put on.
    for (const int id : candyAndSmearIds) changeStock(id, -1);
}

// Traced from the area's picture on first need and then kept. An empty outline means not traced
// yet.
const Polygon& CakeView::outlineOf(Area& area) {
    if (area.outline.getVecNum() == 0) area.outline = Polygon(traceOutline(imageNamed(area.name)));
    return area.outline;
}

bool CakeView::isInside(Area& area, Vec2 point) {
    const Node* display = displayOf(area.name);
    // The outline is in the display's own coordinates, so the world point is brought there first.
    // Without a display nothing counts as inside, and no outline is traced.
    return display && ptInPolygon(display->convertToNodeSpace(point), outlineOf(area));
}

Rect CakeView::areaInWorldSpace(const Area& area) const {
    const Node* display = displayOf(area.name);
    const Size size = display ? display->getContentSize() : Size();
    // The bone marks the area's middle, so half the size is taken off to get the corner: 200 by
    // 100 around (480, 320) starts at (380, 270).
    return {getBoneWorldPosition(area.name) - size.middle(), size};
}

void CakeView::showControlAreaTip(bool candyArea) {
    if (controlAreaTip) return;
    const Area& area = candyArea ? candyContainer : mask;
    controlAreaTip = Sprite::create(imageNamed(area.tipImage));
    // With no picture the pointer stays null, so the next call tries again.
    if (!controlAreaTip) return;
    controlAreaTip->setPosition(bonePositionInView(area.name));
    addChild(controlAreaTip, kTopZOrder);
    controlAreaTip->runAction(act::forever(act::blink(1, 2)));
}

// The pointer is cleared along with the removal, because showControlAreaTip does nothing while it
// is set.
void CakeView::removeControlAreaTip() { removeChild(std::exchange(controlAreaTip, nullptr)); }
