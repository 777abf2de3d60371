#pragma once

#include <vector>

#include "Engine/render/RenderTexture.h"

// Photographs nodes. Each is drawn as if it had no parent, and is left as it was found. The canvas that comes back is
// autoreleased, or null if it would be empty.
class ImageCaptureUtils {
public:
    // The canvas is the scaled content plus the margin. The node is centred when the margin is 50 by 50.
    static engine::RenderTexture* captureNodeImage(engine::Node* node, engine::Vec2 offset, float scale,
                                                   engine::Size margin, engine::Color4F background);
    // The same, at the scale that fits the node's content inside `size`.
    static engine::RenderTexture* captureNodeImage(engine::Node* node, engine::Size size, engine::Vec2 offset,
                                                   engine::Size margin, engine::Color4F background);

    // The largest middle part of the screen that has the proportions of `size`, unscaled.
    static engine::RenderTexture* captureScreenWithSize(const std::vector<engine::Node*>& nodes, engine::Size size);
    // The middle of the screen on a canvas of `size`: scaled to cover it, unless `keepScale`.
    static engine::RenderTexture* captureScreen(const std::vector<engine::Node*>& nodes, engine::Size size,
                                                bool keepScale);
};
