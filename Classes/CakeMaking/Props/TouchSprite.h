#pragma once

#include <optional>

#include "Engine/input/TouchListener.h"
#include "Engine/render/Sprite.h"

// A sprite that a finger can take hold of. It swallows the touches that touchBegan() claims.
class TouchSprite : public engine::Sprite {
public:
    // Switching it off lets go of its fingers without any further report.
    virtual void setTouchEnable(bool enable);
    virtual bool touchBegan(engine::Touch* touch) = 0;
    virtual void touchMoved(engine::Touch* touch) = 0;
    virtual void touchEnded(engine::Touch* touch) = 0;
    virtual void touchcancel(engine::Touch* touch) = 0;

protected:
    // Whether the sprite itself shows does not matter.
    bool isWithinReach() const { return getParent() && getParent()->isVisibleInTree(); }
    bool isUnder(const engine::Touch* touch) const { return getWorldBoundingBox().contains(touch->getLocation()); }

    // Puts it above its siblings. However often that happens, it is restored to where it was at first.
    void raise();
    void restoreZOrder();

private:
    engine::TouchListener* touchListener = nullptr;
    std::optional<int> savedZOrder;
};
