// The cake itself: its pieces, its paint and its cutting.
#include "Classes/Decoration/CakeView.h"

#include <fmt/core.h>

#include <algorithm>

#include "Classes/KivraFramework/Util/CSUtil.h"
#include "Classes/KivraFramework/smearnode/SmearBone.h"
#include "Engine/action/Actions.h"
#include "Engine/skeleton/Armature.h"
#include "Engine/skeleton/ArmatureDataManager.h"
#include "Engine/storage/FileUtils.h"

using namespace engine;

namespace {

constexpr float kPieceFallSeconds = 0.5f;

constexpr const char* kBrush = "content/public/solid_brush_96.png";
constexpr int kStampSpacing = 10;
constexpr float kFaintestPaint = 0.1f;
// A paint counts as used once it covers more of the cake than this.
constexpr float kPaintUsedShare = 0.4f;

// Each stroke of the knife takes one from the offcuts' opacity, and below this they are gone.
constexpr int kFaintestOffcut = 50;

}  // namespace

bool CakeView::init(int id) {
    if (!Node::init()) return false;
    cakeId = id;

    const std::string file = fmt::format("kivraAnimation/cake_{0}/cake_{0}.ExportJson", cakeId);
    ArmatureDataManager::getInstance()->removeArmatureFileInfo(file);
    ArmatureDataManager::getInstance()->addArmatureFileInfo(file);
    armature = Armature::create(fmt::format("cake_{}", cakeId));
    if (!armature) return false;
    addChild(armature);
    // The view takes the armature's size and holds it at its middle, so positions in the view and
    // in the armature cover the same area.
    setAnchorPoint(kAnchorMiddle);
    setContentSize(armature->getContentSize());
    armature->setPosition(getContentSize().middle());

    initListener();
    // This raises pieceIndex from 0 to 1, so a cake 10400 starts out with its bone "10400_1" and
    // the first animated call drops piece 2.
    showNextPieceOfCake(false, {});
    CSUtil::changeBoneSkin(armature, "cake_sub", "content/decorate/cake_sub.png");
    const std::string shadow = fmt::format("yinying_{}", cakeId);
    CSUtil::changeBoneSkin(armature, shadow, imageNamed(shadow));
    return true;
}

std::string CakeView::imageNamed(std::string_view name) const {
    return fmt::format("content/decorate/{}/{}.png", cakeId, name);
}

// Null when the bone is missing or shows nothing, so callers have to check before they use the
// node.
Node* CakeView::displayOf(const std::string& boneName) const {
    const Bone* bone = armature->getBone(boneName);
    return bone ? bone->getDisplayRenderNode() : nullptr;
}

Vec2 CakeView::getBoneWorldPosition(const std::string& name) const {
    const Bone* bone = armature->getBone(name);
    return armature->convertToWorldSpace(bone ? bone->getPosition() : Vec2());
}

// Bones are placed in the armature's space, while falling pieces, bursts and tips are children of
// the view; the way between the two leads through world space.
Vec2 CakeView::bonePositionInView(const std::string& name) const {
    return convertToNodeSpace(getBoneWorldPosition(name));
}

// Every call uses up one number, even where the armature lacks that bone. The names are fixed
// before the fall begins, so a second call during it does not change which bone the first one
// fills.
void CakeView::showNextPieceOfCake(bool animated, std::function<void()> callback) {
    const std::string bone = fmt::format("{}_{}", cakeId, ++pieceIndex);
    const std::string image = imageNamed(bone);
    if (!animated) return CSUtil::changeBoneSkin(armature, bone, image);

    // Where the bone or the picture is missing, nothing is seen to fall, and the script still goes on.
    Sprite* piece = Sprite::create();
    if (armature->getBone(bone)) piece->setTexture(image);
    const Vec2 target = bonePositionInView(bone);
    // The piece starts at the armature's top edge with its target's x, so it falls straight down.
    piece->setPosition(target.x, armature->getContentSize().height);
    addChild(piece);
    // The sprite only plays the fall. When it lands, it gives way to the bone's own skin, and the
    // callback comes last, so it finds the piece in place and may ask for the next one.
    piece->runAction(act::then(act::moveTo(kPieceFallSeconds, target), [this, piece, bone, image, callback] {
        piece->removeFromParent();
        CSUtil::changeBoneSkin(armature, bone, image);
        fire(callback);
    }));
}

void CakeView::changeControlBone(const std::vector<std::string>& boneNames,
                                 const std::vector<std::string>& imagePaths) {
    activeSmearBones.clear();
    currentControlBoneNames.clear();
    // Names and images pair up by index, and the longer list's surplus is ignored: three names
    // with two images set up two bones.
    for (std::size_t i = 0; i < std::min(boneNames.size(), imagePaths.size()); ++i) {
        if (!armature->getBone(boneNames[i])) continue;
        addCurrentControlBoneName(boneNames[i]);
        // A bone without a layer still counts as a control bone; strokes just leave it alone.
        if (SmearBone* layer = preparePaintLayer(boneNames[i], imagePaths[i])) activeSmearBones.push_back(layer);
    }
    if (activeSmearBones.empty()) return;

    // Set anew at each step, because a reused layer may have switched between painting and erasing
    // since the last one.
    for (SmearBone* layer : activeSmearBones)
        layer->setTargetDiscardAlphaValue(layer->getPaintType() == SmearNode::PAINT ? kFaintestPaint : 0);
    // One stroke goes to all active layers, so the first speaks for the step, and its count starts
    // over in case an earlier step used it.
    SmearBone* first = activeSmearBones.front();
    first->setPrecentEnable(true);
    first->resetPercentage();
    first->setPercentDelegate([this](float progress) { onPaintProgress(progress); });
}

// A known layer is painted towards the image, or erased if there is none. An unknown one is
// created only if there is an image; otherwise the result is null.
SmearBone* CakeView::preparePaintLayer(const std::string& boneName, const std::string& imagePath) {
    const bool hasImage = FileUtils::getInstance()->isFileExist(imagePath);
    if (const auto found = smearBones.find(boneName); found != smearBones.end()) {
        SmearBone* layer = found->second;
        if (hasImage) layer->setTarget(imagePath);
        layer->setPaintType(hasImage ? SmearNode::PAINT : SmearNode::ERASE);
        return layer;
    }

    SmearBone* layer = hasImage ? SmearBone::createWithBone(armature->getBone(boneName), imagePath, kBrush) : nullptr;
    if (!layer) return nullptr;
    layer->setPaintType(SmearNode::PAINT);
    layer->antiAliasing();
    layer->setInterpolateValue(kStampSpacing);
    // The map holds the owning reference; activeSmearBones has bare pointers, which stay valid
    // because no entry is taken out of the map.
    smearBones[boneName] = layer;
    return layer;
}

// Loops over a copy, since a progress report during a draw can reach a listener that calls
// changeControlBone, which empties the list.
void CakeView::drawAtPosition(Vec2 point) {
    for (SmearBone* layer : std::vector(activeSmearBones)) layer->draw(point);
}

// A share of exactly 0.4 does not count yet. Later reports get here again, but recordCandyOrSmear
// ignores an id it already has. The scraper's callback hears every report, below the threshold
// too.
void CakeView::onPaintProgress(float progress) {
    if (progress > kPaintUsedShare && currentSelectedDecorateID != 0) recordCandyOrSmear();
    if (currentSelectedDecorateID == kScraperId) fire(scraperUseCallback, progress);
}

// The cut skirt stands behind the stacked layers, which fade away.
void CakeView::doClipAction(const std::function<void()>& callback) {
    if (++clipCount == 1) {
        CSUtil::changeBoneSkin(armature, "10400", "content/decorate/10400/10400.png");
        CSUtil::hideBone(armature, "cream_1");
        CSUtil::hideBone(armature, "cream_2");
    }
    // Stroke 205 leaves 50, which is still shown; stroke 206 leaves 49, which becomes 0 and
    // completes the cut. Each stroke after that calls back again.
    const int left = 255 - clipCount;
    const int offcutOpacity = left < kFaintestOffcut ? 0 : left;
    for (const char* layer : {"10400_1", "10400_2", "10400_3"}) CSUtil::setBoneOpacity(armature, layer, offcutOpacity);
    if (offcutOpacity == 0) fire(callback);
}
