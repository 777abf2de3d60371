/*
 * Turns a float colour into premultiplied bytes, scaling by the clamped alpha and rounding to the
 * nearest: alpha 0.5 gives 128.
 */
#include "Engine/render/Vertex.h"

#include <algorithm>

namespace engine {

Color4B premultiplied(Color4F color) {
    const float alpha = std::clamp(color.a, 0.f, 1.f);
    const auto toByte = [&](float share) { return std::uint8_t(std::clamp(share, 0.f, 1.f) * alpha * 255 + 0.5f); };
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(1)};
}

}  // namespace engine
