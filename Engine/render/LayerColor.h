#pragma once

#include "Engine/scene/Layer.h"

namespace engine {

// A layer filled with its colour at its opacity. Neither passes to its children, so a dim can carry a popup.
class LayerColor : public Layer {
public:
    // As large as the screen.
    static LayerColor* create(Color4B color);
    static LayerColor* create(Color4B color, Size size);

    LayerColor() { setCascadeEnabled(false); }
    bool initWithColor(Color4B color);

    void draw(Renderer& renderer, const Mat4& toWorld) override;
};

}  // namespace engine
