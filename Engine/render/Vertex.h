#pragma once

#include "Engine/core/Color.h"
#include "Engine/core/Geometry.h"

namespace engine {

struct Vertex {
    Vec2 position;
    // (0, 0) is a picture's top-left corner and (1, 1) its bottom-right.
    Vec2 uv;
    // Premultiplied.
    Color4B color{255, 255, 255, 255};
};

// Channels outside 0 to 1 are clamped.
Color4B premultiplied(Color4F color);

}  // namespace engine
