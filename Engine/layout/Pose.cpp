/*
 * Puts a node where its layout wrote it and lays two independent changes on top, one from an
 * animation and one from an idle motion. A TrackPlayer turns a frame into a value and hands it to
 * Pose::set(), which stores it in the change of its source and works out the node's state again
 * from the written values and both changes. Because nothing is accumulated, frames may be shown in
 * any order without drift.
 */
#include "Engine/layout/Pose.h"

#include <algorithm>
#include <cmath>

#include "Engine/layout/ActionTimeline.h"
#include "Engine/render/ParticleSystem.h"
#include "Engine/scene/Director.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/Picture.h"

namespace engine {
namespace {

// Clamped before the conversion, which would wrap: 300 becomes 255, not 44.
std::uint8_t toByte(float value) { return std::lround(std::clamp(value, 0.f, 255.f)); }

void setImage(Node* node, const std::string& file) {
    if (auto* button = dynamic_cast<ui::Button*>(node)) return button->loadTextureNormal(file);
    if (auto* picture = dynamic_cast<ui::Picture*>(node)) return picture->setImage(file);
    if (auto* sprite = dynamic_cast<Sprite*>(node)) sprite->setTexture(file);
}

Size parentSize(const Node* node) { return node->getParent() ? node->getParent()->getContentSize() : Size(); }

}  // namespace

Pose::Pose(Node* node, Length2 place, std::optional<Length2> size)
    : node(node),
      place(place),
      size(size),
      writtenScale(node->getScaleX(), node->getScaleY()),
      writtenRotation(node->getRotation()) {}

Node* Pose::getNode() const { return node; }

// Shares are taken of the parent's size as it is now, so a parent has to be laid out before its
// children.
void Pose::layOut() {
    if (size) {
        const Vec2 sides = size->of(parentSize(node));
        // A share less some points can fall below zero: all of a parent 100 wide less 120 points
        // is -20, and becomes 0.
        node->setContentSize({std::max(sides.x, 0.f), std::max(sides.y, 0.f)});
    }
    home = place.of(parentSize(node));
    updatePosition();
}

void Pose::updatePosition() {
    // Under a parent without a size, a move by a share is one across the screen.
    const Size around = parentSize(node);
    const Size reach = around == Size() ? Director::getInstance()->getVisibleSize() : around;
    const Vec2 position = home + animated.move.of(reach) + idle.move.of(reach);
    // What the node's position has beyond the last applied one is the game's own move. If 100 was
    // applied and the game went to 130, a new position of 110 gives 140. Only the 110 is
    // remembered, so the 30 still counts next time.
    node->setPosition(position + (node->getPosition() - appliedPosition));
    appliedPosition = position;
}

void Pose::set(Source source, Property property, glm::vec4 value, const std::string& text) {
    if (!node) return;
    Change& change = source == Source::Idle ? idle : animated;
    switch (property) {
        // The value holds both points and then both shares, while a Length2 pairs points and share
        // for each axis. So (10, 20, 0.5, 0) is 10 points and half the reach across, and 20 points
        // up.
        case Property::Move: change.move = {{value.x, value.z}, {value.y, value.w}}; return updatePosition();
        case Property::Scale:
            change.scale = {value.x, value.y};
            // Scales multiply: written 2, animated 1.5 and idle 0.5 give 1.5. Rotations add up
            // instead.
            return node->setScale(writtenScale.x * animated.scale.x * idle.scale.x,
                                  writtenScale.y * animated.scale.y * idle.scale.y);
        case Property::Rotate:
            change.rotation = value.x;
            return node->setRotation(writtenRotation + animated.rotation + idle.rotation);
        case Property::Opacity:
            change.opacity = value.x / 255;
            return node->setOpacity(toByte(255 * animated.opacity * idle.opacity));
        // A colour has no layers: whichever source sets it last wins.
        case Property::Color: return node->setColor({toByte(value.x), toByte(value.y), toByte(value.z)});
        default: return switchTo(property, value.x, text);
    }
}

void Pose::switchTo(Property property, float value, const std::string& text) {
    if (property == Property::Visible) {
        node->setVisible(value != 0);
    } else if (property == Property::Z) {
        node->setLocalZOrder(static_cast<int>(value));
    } else if (property == Property::Image) {
        setImage(node, text);
        // A new image may bring its own size, so the written one is put back.
        if (size) layOut();
    } else if (property == Property::Play) {
        if (auto* timeline = node->getComponent<ActionTimeline>()) timeline->play(text);
    } else if (auto* particles = dynamic_cast<ParticleSystem*>(node.get())) {
        value != 0 ? particles->resetSystem() : particles->stopSystem();
    }
}

void TrackPlayer::show(float frame) {
    if (track->glides()) {
        const glm::vec4 value = track->valueAt(frame);
        // Nothing has been shown before the first call, so that one sets the value even if the
        // first key is still to come.
        if (std::exchange(shownValue, value) != value) pose->set(source, track->property, value);
        return;
    }
    const std::size_t passed = track->keysUpTo(frame);
    // Acts only when the number of keys passed changes. Going from frame 2 to 5 over keys at 3 and
    // 4 applies just the one at 4; going back applies the last key still passed, or nothing before
    // the first.
    if (std::exchange(passedKeys, passed) == passed || passed == 0) return;
    const Key& key = track->keys[passed - 1];
    pose->set(source, track->property, key.value, key.text);
}

}  // namespace engine
