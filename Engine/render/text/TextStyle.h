#pragma once

#include "Engine/core/Color.h"

namespace engine {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

struct TextStyle {
    Color4B color{255, 255, 255, 255};
    Color4B outlineColor;
    // In points, outward from the letters' edge.
    float outline = 0;
    TextHAlignment alignment = TextHAlignment::Center;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
