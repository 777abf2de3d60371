/*
 * Carries a sprite along with the finger and tells the delegate what happens to it. A touch that
 * hits the sprite claims it and stops its motion; each move shifts it and tests the trigger point
 * against the target. Letting go tests the centre: on the target the sprite snaps there, elsewhere
 * it goes home through resetItemStatus. The target is a world point and the home a point in the
 * parent's space.
 */
#include "Classes/CakeMaking/Props/DragSprite.h"

#include "Engine/action/Actions.h"
#include "Engine/render/TextureCache.h"

using namespace engine;

namespace {

constexpr float kClickDistance = 15;
constexpr float kShortestGlide = 0.001f;

}  // namespace

DragSprite* DragSprite::create(const std::string& file) { return create(TextureCache::getInstance()->addImage(file)); }

bool DragSprite::init(Texture2D* texture) {
    if (!initWithTexture(texture)) return false;
    setTouchEnable(true);
    return true;
}

void DragSprite::onEnter() {
    Sprite::onEnter();
    originalPosition = getPosition();
}

bool DragSprite::touchBegan(Touch* touch) {
    if (!isWithinReach() || !isUnder(touch)) return false;

    raise();
    touch->stopPropagation();
    // Catches an item that is still gliding home; otherwise the glide would pull it from under the
    // finger.
    stopAllActions();
    if (delegate) delegate->onItemTouchBegin(this, touch->getLocation());
    return true;
}

void DragSprite::touchMoved(Touch* touch) {
    setPosition(getPosition() + touch->getDelta());
    // Tested before the delegate hears of the move, so that what it does in reply cannot change
    // the outcome.
    const bool arrived = reachesTarget(triggerAnchorPosition);
    if (delegate) delegate->onItemTouchMove(this, touch->getLocation());
    if (!arrived) return;

    if (shouldMoveToResponsePosition) snapToTarget();
    // Sent again on each further move that ends within reach, so the delegate must cope with
    // repeats.
    if (delegate) delegate->onItemResponsed(this);
}

void DragSprite::touchEnded(Touch* touch) {
    if (reachesTarget(kAnchorMiddle)) {
        snapToTarget();
        if (delegate) delegate->onItemResponsed(this);
    } else {
        resetItemStatus(0);
        // A click is a release less than 15 points from where the touch began. The item goes home
        // in that case too.
        const bool clicked = touch->getLocation().distance(touch->getStartLocation()) < kClickDistance;
        if (clicked && delegate) delegate->onItemClicked(this);
    }
    if (delegate) delegate->onItemTouchEnd(this, touch->getLocation());
}

void DragSprite::resetItemStatus(float duration) {
    if (!shouldResetStatus) return restoreZOrder();

    // 960 points from home at 1920 points a second take half a second.
    if (duration < kShortestGlide) duration = getPosition().distance(originalPosition) / kGlideSpeed;
    auto* glide = act::together({act::moveTo(duration, originalPosition), act::scaleTo(duration, getRestingScale())});
    runAction(act::then(glide, [this] {
        restoreZOrder();
        if (delegate) delegate->onItemReseted(this);
    }));
}

bool DragSprite::reachesTarget(Vec2 share) const {
    const Size size = getContentSize();
    // Shares of {0.5, 0} on an item of 200 by 100 mean its point {100, 0}, taken to world space to
    // compare with the target.
    const Vec2 trigger = convertToWorldSpace({size.width * share.x, size.height * share.y});
    return trigger.distance(responsePoint) < responstDistance;
}

void DragSprite::snapToTarget() {
    // A position counts in the parent's space, so without a parent there is nothing to convert to.
    if (getParent()) setPosition(getParent()->convertToNodeSpace(responsePoint));
}
