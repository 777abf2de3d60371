#pragma once

#include "Engine/render/Scale9Sprite.h"

namespace engine::ui {

// How widgets show an image: at any size, with its corners kept whole. Its anchor is its bottom-left corner.
class Picture : public Scale9Sprite {
public:
    // As large as the image.
    static Picture* create(const std::string& file);

    // Keeps the content size. An empty name or a missing file shows nothing.
    void setImage(const std::string& file);
    Size getImageSize() const { return getSpriteFrame().rect.size; }
    // The size of a corner. An image of a new size starts with square corners as large as it allows.
    void setInset(Vec2 corner);
};

}  // namespace engine::ui
