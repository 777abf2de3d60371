#pragma once

#include <vector>

#include "Engine/render/Sprite.h"
#include "Engine/scene/Action.h"

// A hand that acts out one gesture for a player who cannot read, and is hidden otherwise. Its parent must stand at the
// screen's origin.
class GestureHand : public engine::Sprite {
public:
    static GestureHand* create() { return engine::make<GestureHand>(); }
    bool init() override;

    void showTap(engine::Vec2 point);
    // It carries a faint copy of that picture, if one is named.
    void showDrag(const std::vector<engine::Vec2>& path, const std::string& image = {});
    void hide();

private:
    void perform(engine::Vec2 start, engine::TimedAction* gesture);
};
