// Drawing. Nodes call the renderer in painter's order. It collects what they draw and sends it to OpenGL ES in
// batches when the target ends. The game must run well without a GPU, where every pixel costs, so the renderer leaves
// out the transparent parts of pictures and whatever a later opaque picture hides.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "Engine/core/Transform.h"
#include "Engine/render/BlendFunc.h"
#include "Engine/render/Vertex.h"

namespace engine {

class DrawList;
class GLProgram;
class Image;
class Texture2D;
struct Brush;

struct Material {
    // Null draws the vertices' colours alone.
    Texture2D* texture = nullptr;
    BlendFunc blend;
    // Null is the standard program. A custom one draws at once, with the uniforms that it has at that moment.
    GLProgram* program = nullptr;
};

struct RenderTarget {
    // 0 is the window.
    unsigned framebuffer = 0;
    // The pixels that may be drawn on.
    Rect viewport;
    // A world point p lands on the pixel origin + p * scale, counted from the bottom left.
    Vec2 origin;
    float scale = 1;
};

class Renderer {
public:
    static Renderer* getInstance();
    Renderer();
    ~Renderer();

    // Whether there is a GL context. Pictures and texts can be made and measured without one, but not drawn.
    static bool isAvailable();
    static void setAvailable();

    // Targets nest, and each has its own clipping. Nothing is drawn outside a begin and its end.
    void beginTarget(const RenderTarget& target);
    void endTarget();
    // Fills the whole target, the margins around its viewport included.
    void clear(Color4F color);
    // The pixels of the target's viewport, upright.
    Image* readPixels();
    // Waits until all that was drawn has reached its pixels.
    void finish();

    // The `source` pixels of the material's texture (counted from its top left), stretched over `destination`.
    // A destination of negative width or height mirrors them.
    void drawPicture(const Material& material, const Rect& source, const Rect& destination, Color4F tint,
                     const Mat4& toWorld);
    void fillRect(const Rect& rect, Color4F color, const Mat4& toWorld);
    void drawTriangles(const Material& material, std::span<const Vertex> vertices,
                       std::span<const std::uint16_t> indices, const Mat4& toWorld);

    // Until the pop, drawing is confined to a world rectangle, within any scissor that is already on.
    void pushScissor(const Rect& world);
    void popScissor();

    // Shows what `drawContent` draws only where `drawStencil` draws with an alpha above the threshold, or, inverted,
    // only elsewhere. Stencils nest eight deep.
    void drawClipped(const std::function<void()>& drawStencil, float alphaThreshold, bool inverted,
                     const std::function<void()>& drawContent);

    // The window's pixels to a point, at which texts are rasterised.
    float getWindowScale() const { return windowScale; }
    void setWindowScale(float scale) { windowScale = scale; }
    // The nearest world point that lies on a corner of the target's pixels.
    Vec2 snapToPixel(Vec2 world) const;

private:
    struct Pass;

    Brush makeBrush(const Material& material) const;
    void addQuad(const Brush& brush, const Rect& rect, const Rect& uv, Color4B color, const Mat4& toPixels);
    void flush();

    std::vector<Pass> passes;
    std::unique_ptr<DrawList> list;
    float windowScale = 1;
};

}  // namespace engine
