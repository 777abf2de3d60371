#pragma once

#include "Classes/CakeMaking/Props/TouchSprite.h"
#include "Classes/Decoration/ScaleDecorateDelegate.h"

// A sticker on the cake. One finger moves it; a second, anywhere on the screen, scales and turns it. Only one sticker
// can be held at a time.
class ScaleDecorate : public TouchSprite {
public:
    // Null if there is no such picture.
    static ScaleDecorate* create(const std::string& file) { return engine::make<ScaleDecorate>(file); }
    virtual bool init(const std::string& file);
    ~ScaleDecorate() override;
    void onExit() override;

    float getMinScale() const { return minScale; }
    void setMinScale(float value) { minScale = value; }
    float getMaxScale() const { return maxScale; }
    void setMaxScale(float value) { maxScale = value; }
    ScaleDecorateDelegate* getDelegate() const { return delegate; }
    void setDelegate(ScaleDecorateDelegate* listener) { delegate = listener; }

    // Either way, it lets go of its fingers without a report.
    void setTouchEnable(bool enable) override;
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchcancel(engine::Touch* touch) override { lift(touch); }

    // Moves the anchor to a world point without moving the sticker, so that it turns and scales about the finger.
    void achorMagic(engine::Vec2 point);

private:
    using Sprite::init;

    void select(engine::Touch* touch);
    void startPinch();
    void pinch();
    // From the first finger to the second.
    engine::Vec2 span() const { return touches[1].getLocation() - touches[0].getLocation(); }
    // Answers whether it was the last finger.
    bool lift(const engine::Touch* touch);
    void dropFingers();

    static inline bool isHasDecoSelect = false;

    float minScale = 0.3f;
    float maxScale = 1.2f;
    ScaleDecorateDelegate* delegate = nullptr;
    // The fingers that hold it, as last reported, in the order in which they came.
    std::vector<engine::Touch> touches;
    // As they were when the second finger came down.
    float startDistance = 0;
    float startScale = 1;
    float startAngle = 0;
    float startRotation = 0;
};
