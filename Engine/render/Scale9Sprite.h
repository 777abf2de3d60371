#pragma once

#include "Engine/render/Sprite.h"

namespace engine {

// A nine-slice picture: at any content size its corners keep their size, and its edges and middle stretch. Where the
// content is too small even for the corners, they shrink.
class Scale9Sprite : public Sprite {
public:
    // An empty one, and one that is null if there is no picture.
    static Scale9Sprite* create() { return make<Scale9Sprite>(); }
    static Scale9Sprite* create(const std::string& file, Rect capInsets = {});

    // The middle slice, in pixels from the picture's top left. Rect() stands for its middle third.
    void setCapInsets(Rect value) { capInsets = value; }

    void draw(Renderer& renderer, const Mat4& toWorld) override;

private:
    Rect capInsets;
};

}  // namespace engine
