#pragma once

#include "Engine/render/image/ImageCodec.h"
#include "Engine/render/text/TextLayout.h"
#include "Engine/render/text/TextStyle.h"

namespace engine {

struct TextPicture {
    // Premultiplied.
    Bitmap pixels;
    // How far the picture reaches beyond the layout on every side, for outlines and overhanging letters.
    int margin = 0;
};

// `scale` is in pixels a point.
TextPicture rasteriseText(const TextLayout& layout, const TextStyle& style, float scale);

}  // namespace engine
