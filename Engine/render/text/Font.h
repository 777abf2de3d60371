#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// How much ink each pixel of one character has. `left` and `top` lead from the pen to the top-left pixel, y upward.
struct GlyphMask {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> ink;
};

// The one typeface: a Latin face, and a Chinese face for every character that the first lacks.
// Measures are unhinted fractions of the font size, so a text breaks at the same places at every scale.
class Font {
public:
    static constexpr float kLineHeight = 1.2f;
    static constexpr float kAscent = 0.93f;

    static Font& get();
    ~Font();

    float advance(char32_t character);
    float kerning(char32_t left, char32_t right);

    // The character at `size` pixels, grown by `outline` pixels and moved right by `shift`, a fraction of a pixel.
    // The mask is valid until the next call.
    const GlyphMask& mask(char32_t character, float size, float outline, float shift);

private:
    Font();

    struct Faces;
    std::unique_ptr<Faces> faces;
};

}  // namespace engine
