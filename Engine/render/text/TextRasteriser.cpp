/*
 * Paints a text layout into a premultiplied bitmap. rasteriseText() sizes the bitmap, then walks
 * the letters once for the outline, if there is one, and once for the fill. Each mask is stamped
 * before the next is asked for, because Font keeps a mask valid only until then.
 */
#include "Engine/render/text/TextRasteriser.h"

#include <algorithm>
#include <cmath>

#include "Engine/render/Vertex.h"
#include "Engine/render/text/Font.h"

namespace engine {
namespace {

constexpr float kOverhang = 0.15f;

// The widest line sets the layout's width. A line of 60 in a layout of 100 is indented by 0, 20 or
// 40.
float indentOf(const TextLayout& layout, const TextLayout::Line& line, TextHAlignment alignment) {
    const float spare = layout.width - line.width;
    return alignment == TextHAlignment::Left ? 0 : alignment == TextHAlignment::Center ? spare / 2 : spare;
}

void stamp(Bitmap& bitmap, const GlyphMask& mask, int penX, int baseline, Color4B color) {
    const int left = penX + mask.left;
    const int top = baseline - mask.top;
    const unsigned channels[] = {color.r, color.g, color.b, color.a};
    // Both loops are clipped to the bitmap: with `left` at -3 the first three columns of the mask
    // are skipped.
    for (int y = std::max(0, -top); y < std::min(mask.height, bitmap.height - top); ++y) {
        for (int x = std::max(0, -left); x < std::min(mask.width, bitmap.width - left); ++x) {
            const unsigned ink = mask.ink[y * mask.width + x];
            if (ink == 0) continue;
            // The colour is already premultiplied, so ink scales all four channels alike. As no
            // channel exceeds alpha, the sum below stays within a byte.
            const unsigned kept = 255 - color.a * ink / 255;
            std::uint8_t* pixel = bitmap.at(left + x, top + y);
            for (int i = 0; i < 4; ++i) pixel[i] = (channels[i] * ink + pixel[i] * kept) / 255;
        }
    }
}

}  // namespace

TextPicture rasteriseText(const TextLayout& layout, const TextStyle& style, float scale) {
    const float size = layout.fontSize * scale;
    // In pixels: a 15 point font at scale 2 with an outline of 1 point gives 2 + 4.5, rounded up
    // to 7.
    const int margin = std::ceil(style.outline * scale + size * kOverhang);
    const auto side = [&](float points) {
        return std::min<float>(std::ceil(points * scale) + 2 * margin, kMaxImageSide);
    };
    Bitmap pixels(side(layout.width), side(layout.height));

    const auto paint = [&](Color4B color, float outline) {
        const Color4B ink = premultiplied(toColor4F(color));
        float baseline = margin + Font::kAscent * size;
        for (const TextLayout::Line& line : layout.lines) {
            const float indent = indentOf(layout, line, style.alignment);
            for (const TextLayout::Letter& letter : line.letters) {
                const float x = margin + (indent + letter.x) * scale;
                // The whole part of x picks the pixel column and the rest shifts the mask: 12.3
                // becomes column 12 and a shift of 0.3.
                const GlyphMask& mask = Font::get().mask(letter.character, size, outline, x - std::floor(x));
                stamp(pixels, mask, std::floor(x), std::lround(baseline), ink);
            }
            baseline += Font::kLineHeight * size;
        }
    };
    // Every outline goes down first, so that none covers its neighbour's letter.
    if (style.outline > 0) paint(style.outlineColor, style.outline * scale);
    paint(style.color, 0);
    return {std::move(pixels), margin};
}

}  // namespace engine
