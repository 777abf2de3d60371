// What the tutorial overlay shows: the dim and its spotlights, the hands, the drag arrow and the speech panel.
#include <algorithm>
#include <cmath>

#include "Classes/KivraFramework/Screen.h"
#include "Classes/KivraFramework/Util/CSUtil.h"
#include "Classes/KivraFramework/Util/Typewriter.h"
#include "Classes/Rewards/Guidance/GuidanceLayer.h"
#include "Engine/core/Log.h"
#include "Engine/layout/ActionTimeline.h"
#include "Engine/render/ClippingNode.h"
#include "Engine/render/LayerColor.h"
#include "Engine/render/Scale9Sprite.h"
#include "Engine/ui/Text.h"

using namespace engine;
using kivraFramework::SCREEN_SIZE;

namespace {

constexpr const char* csFileName = "guidance/click.csb";
constexpr const char* kSpotlightImage = "guidance/shade.png";
constexpr const char* kRimImage = "guidance/shade_shadow.png";

// The hands lie below the dim and show undimmed only where a spotlight cuts a hole. The rim, the
// arrow and the speech panel are drawn over the dim.
constexpr int kHandZ = 0, kDimZ = 5, kRimZ = 10, kArrowZ = 20, kPanelZ = 30;
// The hand at a drag's end and the spotlight there, which is in the stencil, share a tag.
constexpr int kEndTag = 12336, kEndRimTag = 12337, kArrowTag = 12338;

constexpr Color4B kDim{0, 0, 0, 130};
// The soft edge of the spotlight image falls below this opacity, so it does not widen the hole.
constexpr float kStencilThreshold = 0.7f;
constexpr float kSpotlightToTarget = 2;

constexpr const char* kArrowKey = "key_shcedule_move_hint_animation";
constexpr Rect kArrowShaft{0, 28, 51, 30};
// For each frame.
constexpr float kArrowGrowth = 10;
constexpr float kArrowShrinkage = 20;
constexpr int kArrowFade = 10;
// The test comes before the subtraction: from 255 in steps of 10 the opacity reaches 25, then 15,
// and stays there, so it cannot pass below zero.
constexpr int kFaintestArrow = 20;

constexpr Vec2 kDefaultPanelPlace{20, 0};
constexpr float kPanelMargin = 80;
// Counted in bytes. A description of one character from ASCII therefore counts as none and hides
// the panel.
constexpr std::size_t kShortestText = 2;

Sprite* addSprite(Node* parent, const char* image, Vec2 position, int zOrder, int tag = Node::kNoTag) {
    Sprite* sprite = Sprite::create();
    sprite->setTexture(image);
    sprite->setPosition(position);
    parent->addChild(sprite, zOrder, tag);
    return sprite;
}

// A place far beyond the top right corner, where the spotlight and its rim are parked while
// unused.
Vec2 offScreen() { return SCREEN_SIZE.toVec2() * 2; }

// The first entry of the layout sets the column, the second the row. On a screen of 1000 x 600, a
// panel of 400 x 200 leaves a room of 600 x 400, so "R" with "T" gives x = 600 and y = 400 - 80 =
// 320. Letters that are not tested here leave the default, or the margin that "C" and "R" bring
// along.
Vec2 panelPlace(const std::vector<std::string>& layout, Size size) {
    Vec2 place = kDefaultPanelPlace;
    if (layout.size() < 2) return place;
    const Size room = SCREEN_SIZE - size;
    if (layout[0] == "C") place = {room.width / 2, kPanelMargin};
    if (layout[0] == "R") place = {room.width, kPanelMargin};
    if (layout[1] == "C") place.y = room.height / 2;
    if (layout[1] == "T") place.y = room.height - kPanelMargin;
    return place;
}

}  // namespace

// Must run before the other spotlight methods, which use these sprites without a null check. The
// rim is a child of the layer and not of the stencil, because what is in the stencil only shapes
// the hole and is not drawn.
void GuidanceLayer::createDim() {
    stencil = Node::create();
    spotlight = addSprite(stencil, kSpotlightImage, offScreen(), 0);
    rim = addSprite(this, kRimImage, offScreen(), kRimZ);

    ClippingNode* clip = ClippingNode::create(stencil);
    clip->setAlphaThreshold(kStencilThreshold);
    // Inverted, the dim is drawn where the stencil is not; otherwise only the spotlight would be
    // dark.
    clip->setInverted(true);
    clip->addChild(LayerColor::create(kDim));
    addChild(clip, kDimZ);
}

void GuidanceLayer::moveSpotlight(const Node* node, Vec2 centre) {
    // This takes away the second spotlight of an earlier drag as well; the main one gets its new
    // place below.
    removeSpotlights();
    const Size size = node->getContentSize() * std::abs(node->getScale());
    const Size image = spotlight->getContentSize();
    // The larger ratio wins, so the target fits in both directions. A target of 100 x 50 and an
    // image of 200 x 200 give 2 * max(0.5, 0.25) = 1. The target's scale is taken without its
    // sign, since a mirrored node has a negative one.
    const float scale = kSpotlightToTarget * std::max(size.width / image.width, size.height / image.height);
    for (Sprite* sprite : {spotlight, rim}) {
        sprite->setScale(scale);
        sprite->setPosition(centre);
    }
}

// Adds a second hand, hole and rim at the drag's end. They keep the images' own size, unlike the
// main spotlight, which is fitted to the target.
void GuidanceLayer::showDragTo(Vec2 from, Vec2 to) {
    showHintClick(to, kEndTag);
    addSprite(stencil, kSpotlightImage, to, 0, kEndTag);
    addSprite(this, kRimImage, to, kRimZ, kEndRimTag);
    showHintDragMove(from, to);
}

// The main pair is kept for the next step and just moved away, while the pair at a drag's end is
// made anew for each drag and so is removed.
void GuidanceLayer::removeSpotlights() {
    spotlight->setPosition(offScreen());
    rim->setPosition(offScreen());
    stencil->removeChildByTag(kEndTag);
    removeChildByTag(kEndRimTag);
}

void GuidanceLayer::showHintClick(Vec2 position, int tag) {
    Node* hand = CSUtil::createNode(csFileName);
    if (!hand) return;
    hand->setPosition(position);
    // This part of the hand shows for each kind of step other than a plain click.
    hand->findByName("changan")->setVisible(currentRow().getEvent() != GuidanceEvent::Click);
    addChild(hand, kHandZ, tag);
    CSUtil::createActionTimeLine(hand)->play("animation0", true);
}

// The arrow grows from its tail until it spans the way, then shrinks into its tip, over and over.
void GuidanceLayer::showHintDragMove(Vec2 from, Vec2 to) {
    auto* arrow = Scale9Sprite::create("guidance/hint_move.png", kArrowShaft);
    if (!arrow) return;
    const Vec2 way = to - from;
    // The vector's angle and the node's rotation turn in opposite directions, hence the minus: a
    // way straight up is 90 degrees and needs a rotation of -90.
    arrow->setRotation(-toDegrees(way.angle()));
    arrow->setAnchorPoint({0, 0.5f});
    arrow->setPosition(from);
    addChild(arrow, kArrowZ, kArrowTag);

    // Holds copies of the points and the resting size, but a bare pointer to the arrow, so it must
    // be unscheduled before the arrow is removed.
    const auto animate = [=, rest = arrow->getContentSize(), growing = true](float) mutable {
        float width = arrow->getContentSize().width;
        // With a resting width of 80 and a way of 105, the width runs 90, 100, 110, then shrinks
        // to 90 and 80, and then grows again. It can overshoot the way by less than one growth
        // step.
        growing = growing ? width < way.length() : width <= rest.width;
        if (growing) {
            width += kArrowGrowth;
            arrow->setOpacity(255);
        } else if (width > rest.width) {
            width = std::max(width - kArrowShrinkage, rest.width);
            if (arrow->getOpacity() > kFaintestArrow) arrow->setOpacity(arrow->getOpacity() - kArrowFade);
        }
        // The anchor and the position change together: the tail stays fixed while the arrow grows,
        // the tip while it shrinks.
        arrow->setAnchorPoint({growing ? 0.f : 1.f, 0.5f});
        arrow->setPosition(growing ? from : to);
        arrow->setContentSize({width, rest.height});
    };
    // An arrow that spans the way as it is has nowhere to go.
    if (way.length() > arrow->getContentSize().width) schedule(animate, 0, kArrowKey);
}

void GuidanceLayer::removeHints() {
    // Has to come first, as the animation would otherwise go on using the removed arrow.
    unschedule(kArrowKey);
    for (const int tag : {kTargetHandTag, kEndTag, kArrowTag}) removeChildByTag(tag);
}

void GuidanceLayer::showConversation() {
    const GuidanceCfg& row = currentRow();
    if (row.getDescrition().size() < kShortestText) {
        if (panel) panel->setVisible(false);
        return;
    }

    const bool isFirst = !panel;
    // The panel is built for the first step that has a text and then reused. If loading fails, it
    // stays null and the next step with a text tries again.
    if (isFirst) {
        panel = CSUtil::createNode("guidance/Node.csb");
        if (!panel) return;
        addChild(panel, kPanelZ);
        panelTimeline = CSUtil::createActionTimeLine(panel);
    }
    if (isFirst || row.getIsShowDescAnimation()) panelTimeline->play("in");
    // A step without a text may have hidden the panel before.
    panel->setVisible(true);
    showTextAnimation(panel->find<ui::Text>("Text_1"), row.getDescrition());
    panel->setPosition(panelPlace(row.getLayout(), panel->findByName("hint_bg_1")->getContentSize()));
}

void GuidanceLayer::showTextAnimation(ui::Text* label, const std::string& text) {
    logDebug("--> : {} ", text);
    label->setString("");
    typeText(this, "type_words", label, text, typingPosition);
}
