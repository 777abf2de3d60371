#pragma once

#include "Classes/CakeMaking/Props/DragSpriteDelegate.h"
#include "Classes/CakeMaking/Props/TouchSprite.h"

// A sprite that follows the finger, snaps onto a target that it comes near, and otherwise glides home when it is let
// go. What follows an arrival is up to its delegate.
class DragSprite : public TouchSprite {
public:
    // Points a second.
    static constexpr float kGlideSpeed = 1920;

    static DragSprite* create(const std::string& file);
    static DragSprite* create(engine::Texture2D* texture) { return engine::make<DragSprite>(texture); }
    using Sprite::init;
    virtual bool init(engine::Texture2D* texture);

    // Wherever the item enters the stage is its home.
    void onEnter() override;
    engine::Vec2 getOriginalPosition() const { return originalPosition; }
    void setOriginalPosition(engine::Vec2 position) { originalPosition = position; }
    // Sends the item home; at gliding speed if the duration is 0.
    virtual void resetItemStatus(float duration);

    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchcancel(engine::Touch* touch) override { touchEnded(touch); }

    int getDragItemId() const { return dragItemId; }
    void setDragItemId(int id) { dragItemId = id; }
    // The point of the item, in shares of its size, that seeks the target during a move. A release tests the centre.
    engine::Vec2 getTriggerAnchorPosition() const { return triggerAnchorPosition; }
    void setTriggerAnchorPosition(engine::Vec2 share) { triggerAnchorPosition = share; }
    // The target, a world point, and its reach.
    engine::Vec2 getResponsePoint() const { return responsePoint; }
    void setResponsePoint(engine::Vec2 point) { responsePoint = point; }
    float getResponstDistance() const { return responstDistance; }
    void setResponstDistance(float distance) { responstDistance = distance; }
    DragSpriteDelegate* getDelegate() const { return delegate; }
    void setDelegate(DragSpriteDelegate* listener) { delegate = listener; }
    bool getShouldResetStatus() const { return shouldResetStatus; }
    void setShouldResetStatus(bool reset) { shouldResetStatus = reset; }
    bool getShouldMoveToResponsePosition() const { return shouldMoveToResponsePosition; }
    void setShouldMoveToResponsePosition(bool snap) { shouldMoveToResponsePosition = snap; }

protected:
    virtual float getRestingScale() const { return 1; }

private:
    static constexpr engine::Vec2 kOutOfReach{2147483648.f, 2147483648.f};

    bool reachesTarget(engine::Vec2 share) const;
    void snapToTarget();

    engine::Vec2 originalPosition;
    int dragItemId = 0;
    engine::Vec2 triggerAnchorPosition = engine::kAnchorMiddle;
    engine::Vec2 responsePoint = kOutOfReach;
    float responstDistance = 120;
    DragSpriteDelegate* delegate = nullptr;
    bool shouldResetStatus = true;
    bool shouldMoveToResponsePosition = true;
};
