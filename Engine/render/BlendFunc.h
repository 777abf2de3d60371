#pragma once

namespace engine {

enum class BlendFactor { Zero, One, SrcAlpha, OneMinusSrcAlpha };

// result = source * what is drawn + destination * what was there. All colours are premultiplied.
struct BlendFunc {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSrcAlpha;

    constexpr bool operator==(const BlendFunc&) const = default;
};

constexpr BlendFunc kBlendNormal{BlendFactor::One, BlendFactor::OneMinusSrcAlpha};
constexpr BlendFunc kBlendAdditive{BlendFactor::One, BlendFactor::One};
constexpr BlendFunc kBlendReplace{BlendFactor::One, BlendFactor::Zero};

}  // namespace engine
