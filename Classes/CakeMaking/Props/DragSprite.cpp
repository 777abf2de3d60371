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

void DragSprite::setTouchEnable(bool enable) {
    if (!touchListener) {
        touchListener = TouchListener::create();
        touchListener->setSwallowTouches(true);
        touchListener->onTouchBegan = [this](Touch* touch) { return touchBegan(touch); };
        touchListener->onTouchMoved = [this](Touch* touch) { touchMoved(touch); };
        touchListener->onTouchEnded = [this](Touch* touch) { touchEnded(touch); };
        touchListener->onTouchCancelled = [this](Touch* touch) { touchcancel(touch); };
        addTouchListener(touchListener);
    }
    touchListener->setEnabled(enable);
}

bool DragSprite::touchBegan(Touch* touch) {
    if (!getParent() || !getParent()->isVisibleInTree()) return false;
    // An item that is caught on its way home is still on top, and must keep the z order that it had before.
    if (savedZOrder == kNoZOrder) savedZOrder = getLocalZOrder();

    Rect box = getBoundingBox();
    box.origin = getParent()->convertToWorldSpace(box.origin);
    if (!box.contains(touch->getLocation())) return false;

    setLocalZOrder(kTopZOrder);
    touch->stopPropagation();
    stopAllActions();
    if (delegate) delegate->onItemTouchBegin(this, touch->getLocation());
    return true;
}

void DragSprite::touchMoved(Touch* touch) {
    setPosition(getPosition() + touch->getDelta());
    const bool arrived = reachesTarget(triggerAnchorPosition);
    if (delegate) delegate->onItemTouchMove(this, touch->getLocation());
    if (!arrived) return;

    if (shouldMoveToResponsePosition) snapToTarget();
    if (delegate) delegate->onItemResponsed(this);
}

void DragSprite::touchEnded(Touch* touch) {
    if (reachesTarget(kAnchorMiddle)) {
        snapToTarget();
        if (delegate) delegate->onItemResponsed(this);
    } else {
        resetItemStatus(0);
        const bool clicked = touch->getLocation().distance(touch->getStartLocation()) < kClickDistance;
        if (clicked && delegate) delegate->onItemClicked(this);
    }
    if (delegate) delegate->onItemTouchEnd(this, touch->getLocation());
}

void DragSprite::resetItemStatus(float duration) {
    if (!shouldResetStatus) return restoreZOrder();

    if (duration < kShortestGlide) duration = getPosition().distance(originalPosition) / kGlideSpeed;
    auto* glide = act::together({act::moveTo(duration, originalPosition), act::scaleTo(duration, getRestingScale())});
    runAction(act::then(glide, [this] {
        restoreZOrder();
        if (delegate) delegate->onItemReseted(this);
    }));
}

bool DragSprite::reachesTarget(Vec2 share) const {
    const Size size = getContentSize();
    const Vec2 trigger = convertToWorldSpace({size.width * share.x, size.height * share.y});
    return trigger.distance(responsePoint) < responstDistance;
}

void DragSprite::snapToTarget() {
    if (getParent()) setPosition(getParent()->convertToNodeSpace(responsePoint));
}

void DragSprite::restoreZOrder() {
    if (savedZOrder != kNoZOrder) setLocalZOrder(savedZOrder);
    savedZOrder = kNoZOrder;
}
