/*
 * Follows up to two fingers and turns them into moving, scaling and turning. touchBegan decides
 * which fingers are held, touchMoved refreshes the stored copy of the one that moved and then
 * drags or pinches, and lift forgets a finger again. The flag isHasDecoSelect is shared by all
 * stickers: it is set with the first finger and must be cleared with the last, or no other sticker
 * could be picked up.
 */
#include "Classes/Decoration/ScaleDecorate.h"

#include <algorithm>

#include "Engine/core/Log.h"

using namespace engine;

bool ScaleDecorate::init(const std::string& file) {
    if (!initWithFile(file)) return false;
    setTouchEnable(true);
    return true;
}

ScaleDecorate::~ScaleDecorate() { dropFingers(); }

// Off stage it would never hear its fingers lift, and no other sticker could be held again.
void ScaleDecorate::onExit() {
    dropFingers();
    Sprite::onExit();
}

void ScaleDecorate::dropFingers() {
    // Cleared only by a sticker that holds a finger; an idle one would otherwise end another's
    // hold.
    if (!touches.empty()) isHasDecoSelect = false;
    touches.clear();
}

void ScaleDecorate::setTouchEnable(bool enable) {
    dropFingers();
    TouchSprite::setTouchEnable(false);
    TouchSprite::setTouchEnable(enable);
}

bool ScaleDecorate::touchBegan(Touch* touch) {
    if (!isWithinReach()) return false;
    // Fingers are reported one at a time.
    logDebug("touchBegan : pEventTouch->getTouches().size()1");
    logDebug("touchBegan : touch point count {}", touches.size());

    // With two fingers already held, a third is refused.
    const bool claimed = touches.empty() ? !isHasDecoSelect && isUnder(touch) : touches.size() == 1;
    if (claimed) touches.push_back(*touch);
    if (touches.size() == 1) select(touch);
    if (touches.size() == 2) startPinch();

    logDebug("touchBegan : return valeue {:d}", claimed);
    if (claimed && delegate) delegate->onScaleItemTouchBegin(this, touch->getLocation());
    return claimed;
}

void ScaleDecorate::select(Touch* touch) {
    isHasDecoSelect = true;
    raise();
    touch->stopPropagation();
    achorMagic(touch->getLocation());
}

void ScaleDecorate::achorMagic(Vec2 point) {
    const Vec2 local = convertToNodeSpace(point);
    if (!getParent() || !Rect({}, getBoundingBox().size).contains(local)) return;
    logDebug("achorMagic : {:f},{:f}", local.x, local.y);
    // The anchor is a fraction of the size: 0.25 for a finger 50 points into a width of 200.
    // Changing it alone would shift the picture, so the position moves to the same point.
    setAnchorPoint({local.x / getContentSize().width, local.y / getContentSize().height});
    setPosition(getParent()->convertToNodeSpace(point));
}

void ScaleDecorate::startPinch() {
    startDistance = span().length();
    startAngle = span().angle();
    startScale = getScale();
    startRotation = getRotation();
}

void ScaleDecorate::touchMoved(Touch* touch) {
    logDebug("touchMoved : touch point count {}", touches.size());
    for (Touch& held : touches)
        if (held.getID() == touch->getID()) held = *touch;

    if (touches.size() == 1) setPosition(getPosition() + touch->getDelta());
    if (touches.size() == 2) pinch();
}

void ScaleDecorate::pinch() {
    const float distance = span().length();
    // Two fingers that came down on one point have spread without measure as soon as they part.
    const float unparted = distance > 0 ? maxScale : startScale;
    // From scale 0.5, fingers that spread from 100 to 150 points give 0.75; at 300 points the
    // result of 1.5 is cut to the default limit of 1.2.
    const float wanted = startDistance > 0 ? startScale * distance / startDistance : unparted;
    setScale(std::min(std::max(wanted, minScale), maxScale));

    const float degrees = toDegrees(span().angle());
    logDebug("touchMoved : {:f},{:f},{:f}", startRotation, degrees, startAngle);
    // Angle and rotation count in opposite senses: a span that turns from 0 to 30 degrees takes a
    // rotation of 10 to -20.
    setRotation(startRotation - degrees + toDegrees(startAngle));
}

void ScaleDecorate::touchEnded(Touch* touch) {
    if (lift(touch) && delegate) delegate->onScaleItemTouchEnd(this, touch->getLocation());
}

bool ScaleDecorate::lift(const Touch* touch) {
    const auto lifted = std::erase_if(touches, [touch](const Touch& held) { return held.getID() == touch->getID(); });
    if (lifted == 0 || !touches.empty()) return false;
    isHasDecoSelect = false;
    restoreZOrder();
    return true;
}
