// Colours, with straight alpha. The renderer premultiplies them.
#pragma once

#include <cstdint>

namespace engine {

// White by default, whereas Color4B and Color4F start as transparent black.
struct Color3B {
    std::uint8_t r = 255, g = 255, b = 255;

    constexpr bool operator==(const Color3B&) const = default;
};

struct Color4B {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    // Drops the alpha without darkening the colour by it.
    constexpr Color3B rgb() const { return {r, g, b}; }
    constexpr bool operator==(const Color4B&) const = default;
};

struct Color4F {
    float r = 0, g = 0, b = 0, a = 0;

    constexpr bool operator==(const Color4F&) const = default;
};

constexpr Color3B kWhite{255, 255, 255};
constexpr Color3B kBlack{0, 0, 0};

constexpr Color4B withAlpha(Color3B color, std::uint8_t alpha = 255) { return {color.r, color.g, color.b, alpha}; }
// Dividing by 255 makes a full channel exactly 1, and 128 about 0.502. The alpha is not multiplied
// in.
constexpr Color4F toColor4F(Color4B c) { return {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f}; }

}  // namespace engine
