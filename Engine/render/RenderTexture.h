#pragma once

#include "Engine/render/Sprite.h"

namespace engine {

class Image;

// A canvas that nodes can be drawn into, at any time and one pixel a point, with (0, 0) at its bottom left. It starts
// transparent. It shows itself by a child sprite, centred on its position. Its texture's rows run bottom-up, so any
// other sprite of that texture must be flipped vertically.
class RenderTexture : public Node {
public:
    // Stencil clipping works only in a canvas that has the depth and stencil buffer.
    enum class Buffers { Color, ColorDepthStencil };

    // Null if a side is below 1 or too long, or if there is no GL.
    static RenderTexture* create(int width, int height, Buffers buffers = Buffers::Color);
    bool initWithSize(int width, int height, Buffers buffers);
    ~RenderTexture() override;

    Sprite* getSprite() const { return sprite; }
    Texture2D* getTexture() const { return texture; }

    // Between a begin and its end all drawing goes to the canvas; after the end it is there.
    void begin();
    void beginWithClear(Color4F color);
    void end();
    // Draws a node and its children by the node's own transform, as if it had no parent. It needs no begin.
    void drawNode(Node* node);
    void clear(Color4F color);

    // An upright copy, autoreleased.
    Image* newImage();

private:
    RefPtr<Texture2D> texture;
    RefPtr<Sprite> sprite;
    unsigned framebuffer = 0;
    unsigned depthStencil = 0;
};

}  // namespace engine
