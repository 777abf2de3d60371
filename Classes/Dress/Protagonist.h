#pragma once

#include "Classes/Dress/ModelSlots.h"
#include "Engine/scene/Layer.h"

namespace engine {
class SkeletonAnimation;
}
class Prop;

// The shopkeeper, in the saved outfit. Her feet stand 50 points to the right of her position.
class Protagonist : public engine::Layer {
public:
    static Protagonist* create() { return engine::make<Protagonist>(); }
    bool init() override;

    // Puts on the saved outfit, or the default one if none is saved.
    void dressLastClothes();
    // Puts the item on and saves it as worn. Whether it is owned is the caller's business.
    void dressUp(const Prop* item);

    // While it is on, a tap on her hair opens the dress-up screen.
    void setTouchEnable(bool enable);
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    engine::SkeletonAnimation* getSkeleton() const { return skeleton; }
    // In world points.
    engine::Rect getHairBox() const;

private:
    void dressInDefault(SORT sort);
    void showSlots(const ModelSlots::Names& names, bool show);

    engine::SkeletonAnimation* skeleton = nullptr;
    ModelSlots modelSlots;
    engine::RefPtr<engine::TouchListener> touchListener;
    bool moved = false;
};
