/*
 * Turns drawing calls in world coordinates into pieces in target pixels and collects them in one
 * DrawList that all passes share. beginTarget() and endTarget() keep a stack of passes, whose last
 * entry gives each piece its transform, scissor and stencil state as it is recorded. flush()
 * submits the list to the bound framebuffer, so it runs before the target changes, before pixels
 * are cleared or read, and after a draw whose brush has a custom program. Drawing, clipping,
 * clearing and reading take passes.back() unchecked and so need an open pass.
 */
#include "Engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <array>
#include <cmath>

#include "Engine/core/Immortal.h"
#include "Engine/render/DrawList.h"
#include "Engine/render/Image.h"
#include "Engine/render/TextureAtlas.h"

namespace engine {
namespace {

bool contextExists = false;

bool isUpright(const Mat4& transform) { return transform[0][1] == 0 && transform[1][0] == 0; }

// The part of `to` that corresponds to `part` of `from`.
Rect mapRect(const Rect& part, const Rect& from, const Rect& to) {
    // Divides by the size of `from`, which must not be empty. With `from` 64 wide at 0 and `to`
    // 0.25 wide at 0.5, a part 32 wide at 16 lands at 0.5625 and is 0.125 wide.
    const float x = to.size.width / from.size.width;
    const float y = to.size.height / from.size.height;
    return {to.origin.x + (part.origin.x - from.origin.x) * x, to.origin.y + (part.origin.y - from.origin.y) * y,
            part.size.width * x, part.size.height * y};
}

// The same rectangle, measured from its other side.
Rect reversedX(const Rect& rect) { return {rect.maxX(), rect.minY(), -rect.size.width, rect.size.height}; }
Rect reversedY(const Rect& rect) { return {rect.minX(), rect.maxY(), rect.size.width, -rect.size.height}; }

// Rounds the edges and not the size, so boxes that share an edge still share it. Without growth,
// 0.4 to 2.6 becomes 0 to 3.
Rect roundedToPixels(const Rect& box, float growth) {
    const Vec2 low(std::round(box.minX() - growth), std::round(box.minY() - growth));
    return {low.x, low.y, std::round(box.maxX() + growth) - low.x, std::round(box.maxY() + growth) - low.y};
}

// Whether a fully transparent texel leaves the target as it is.
bool ignoresTransparency(const Brush& brush) {
    // Colours are premultiplied, so a transparent texel is zero in all channels: it adds nothing,
    // and these factors then keep the target at full strength. A custom program could still make
    // such a texel visible.
    return !brush.program &&
           (brush.blend.destination == BlendFactor::One || brush.blend.destination == BlendFactor::OneMinusSrcAlpha);
}

// Whether an opaque texel replaces what is behind it.
bool paintsOver(const Brush& brush, Color4B color) {
    return !brush.program && brush.blend == kBlendNormal && color.a == 255 && brush.stencil == StencilUse();
}

// A custom program may read its texture coordinates as more than a place in one picture.
Texture2D::Placement placeForDrawing(const Brush& brush, Texture2D* texture) {
    if (!texture) return {nullptr, {0, 0, 1, 1}};
    return brush.program ? Texture2D::Placement{texture, {0, 0, 1, 1}} : texture->placeForDrawing();
}

void bindTarget(const RenderTarget& target) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(target.viewport.minX(), target.viewport.minY(), target.viewport.size.width, target.viewport.size.height);
}

// glClear() obeys the scissor test and the write masks, though not the viewport, so state left by
// earlier drawing would make it miss pixels or stencil bits.
void clearBuffers(GLbitfield buffers) {
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
    glClear(buffers);
}

}  // namespace

struct Renderer::Pass {
    RenderTarget target;
    Mat4 worldToPixels;
    // In pixels. The first is the viewport, and the last is in force.
    std::vector<Rect> scissors;
    StencilUse stencil;
    // Set by the pass's first drawClipped(), so a pass that never clips is spared the clear.
    bool stencilIsCleared = false;
};

Renderer* Renderer::getInstance() { return &immortal<Renderer>(); }

Renderer::Renderer() : list(std::make_unique<DrawList>()) {}

// Defined here because destroying the unique_ptr needs DrawList as a complete type.
Renderer::~Renderer() = default;

bool Renderer::isAvailable() { return contextExists; }

void Renderer::setAvailable() { contextExists = true; }

// Pieces recorded so far belong to the outer target, so they are submitted while it is still the
// last pass and still bound.
void Renderer::beginTarget(const RenderTarget& target) {
    if (!passes.empty()) flush();
    passes.push_back({target, makeTransform(target.origin, {}, {target.scale, target.scale}), {target.viewport}});
    bindTarget(target);
}

void Renderer::endTarget() {
    flush();
    passes.pop_back();
    bindTarget(passes.empty() ? RenderTarget() : passes.back().target);
}

void Renderer::flush() {
    list->submit(passes.back().target.viewport);
    TextureAtlas::getInstance()->settle();
}

void Renderer::finish() {
    if (!passes.empty()) flush();
    glFinish();
}

// Without the flush, pieces recorded earlier would be drawn on top of the new colour. A pushed
// scissor does not limit the clear.
void Renderer::clear(Color4F color) {
    flush();
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    clearBuffers(GL_COLOR_BUFFER_BIT);
}

Image* Renderer::readPixels() {
    flush();
    const Rect& viewport = passes.back().target.viewport;
    Bitmap bitmap(viewport.size.width, viewport.size.height);
    glReadPixels(viewport.minX(), viewport.minY(), bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.bytes.data());
    // OpenGL gives the bottom row first, and the target holds premultiplied colours; both are
    // undone for the Image.
    bitmap.flipRows();
    bitmap.unpremultiply();
    return Image::create(std::move(bitmap));
}

Brush Renderer::makeBrush(const Material& material) const {
    const Pass& pass = passes.back();
    // A stencil needs only the picture's shape, so program and blend are dropped. With no program,
    // a draw does not flush either, and its pieces stay in the list for drawClipped() to measure.
    if (pass.stencil.writes) return {material.texture, nullptr, kBlendNormal, pass.scissors.back(), pass.stencil};
    return {material.texture, material.program, material.blend, pass.scissors.back(), pass.stencil};
}

void Renderer::addQuad(const Brush& brush, const Rect& rect, const Rect& uv, Color4B color, const Mat4& toPixels) {
    const auto corner = [&](float right, float up) {
        const auto within = [&](const Rect& r) { return r.origin + Vec2(r.size.width * right, r.size.height * up); };
        return Vertex{transformPoint(toPixels, within(rect)), within(uv), color};
    };
    if (!isUpright(toPixels)) {
        const Vertex bottomRight = corner(1, 0);
        const Vertex topLeft = corner(0, 1);
        list->addTriangles(brush, std::array{corner(0, 0), bottomRight, topLeft, topLeft, bottomRight, corner(1, 1)});
        return;
    }
    Rect box(transformPoint(toPixels, rect.origin),
             Size(rect.size.width * toPixels[0][0], rect.size.height * toPixels[1][1]));
    Rect boxUv = uv;
    // A negative size comes from a mirrored rectangle or transform. Box and texture coordinates
    // turn together, so the picture stays mirrored: x 20 with width -8 becomes x 12 with width 8,
    // sampled from right to left.
    if (box.size.width < 0) box = reversedX(box), boxUv = reversedX(boxUv);
    if (box.size.height < 0) box = reversedY(box), boxUv = reversedY(boxUv);
    list->addUprightQuad(brush, box, boxUv, color);
}

void Renderer::drawPicture(const Material& material, const Rect& source, const Rect& destination, Color4F tint,
                           const Mat4& toWorld) {
    if (!material.texture || source.isEmpty()) return;
    const Mat4 toPixels = passes.back().worldToPixels * toWorld;
    const Color4B color = premultiplied(tint);
    const Coverage& coverage = material.texture->getCoverage();
    Brush brush = makeBrush(material);
    const Texture2D::Placement placed = placeForDrawing(brush, material.texture);
    brush.texture = placed.texture;
    const bool trims = ignoresTransparency(brush);

    // A picture's rows count downward.
    const auto placeOf = [&](const Rect& part) { return mapRect(part, source, reversedY(destination)); };
    const auto add = [&](const Rect& pixels) {
        const Rect part = pixels.intersection(source);
        if (part.isEmpty()) return;
        addQuad(brush, placeOf(part), mapRect(part, material.texture->getRect(), placed.uv), color, toPixels);
    };

    const Rect solid = coverage.solid.intersection(source);
    // The cover marks what this picture hides, so it is recorded ahead of the picture's own quads.
    // Only a texture that is solid throughout can also do without blending.
    if (paintsOver(brush, color) && !solid.isEmpty()) {
        if (isUpright(toPixels)) list->addCover(transformRect(toPixels, placeOf(solid)).intersection(brush.scissor));
        if (coverage.solid == material.texture->getRect()) brush.blend = kBlendReplace;
    }

    // Here even transparent texels may change the target, so the whole source is drawn.
    if (!trims) {
        add(source);
    } else if (!isUpright(toPixels)) {
        // Turned patches would leave cracks where their corners meet each other's sides.
        add(coverage.bounds);
    } else {
        for (const Rect& patch : coverage.patches) add(patch);
    }
    if (brush.program) flush();
}

void Renderer::fillRect(const Rect& rect, Color4F tint, const Mat4& toWorld) {
    const Mat4 toPixels = passes.back().worldToPixels * toWorld;
    const Color4B color = premultiplied(tint);
    const Brush brush = makeBrush({});
    // The threshold must be exceeded, not just met: at 0.5, a tint with alpha 0.5 marks nothing.
    if (color.a == 0 || (brush.stencil.writes && tint.a <= brush.stencil.alphaThreshold)) return;
    if (paintsOver(brush, color) && isUpright(toPixels)) {
        list->addCover(transformRect(toPixels, rect).intersection(brush.scissor));
    }
    addQuad(brush, rect, {}, color, toPixels);
}

void Renderer::drawTriangles(const Material& material, std::span<const Vertex> vertices,
                             std::span<const std::uint16_t> indices, const Mat4& toWorld) {
    const Mat4 toPixels = passes.back().worldToPixels * toWorld;
    Brush brush = makeBrush(material);
    const Texture2D::Placement placed = placeForDrawing(brush, material.texture);
    brush.texture = placed.texture;
    std::vector<Vertex> corners;
    corners.reserve(indices.size());
    // Leftover indices that make no whole triangle are ignored: of 7, the first 6 are used.
    for (const std::uint16_t index : indices.first(indices.size() / 3 * 3)) {
        // One index out of range drops the whole call, as nothing has been recorded yet.
        if (index >= vertices.size()) return;
        Vertex corner = vertices[index];
        corner.position = transformPoint(toPixels, corner.position);
        corner.uv = placed.uv.origin + Vec2(corner.uv.x * placed.uv.size.width, corner.uv.y * placed.uv.size.height);
        corners.push_back(corner);
    }
    list->addTriangles(brush, corners);
    if (material.program && !passes.back().stencil.writes) flush();
}

void Renderer::pushScissor(const Rect& world) {
    Pass& pass = passes.back();
    const Rect box = roundedToPixels(transformRect(pass.worldToPixels, world), 0);
    // Each entry is already cut to the one below it, so the last alone is the full clip and a pop
    // restores the outer one.
    pass.scissors.push_back(box.intersection(pass.scissors.back()));
}

void Renderer::popScissor() { passes.back().scissors.pop_back(); }

void Renderer::drawClipped(const std::function<void()>& drawStencil, float alphaThreshold, bool inverted,
                           const std::function<void()>& drawContent) {
    const StencilUse outer = passes.back().stencil;
    // Each level owns one bit, and `tests` holds the bits of the levels around it: 0 gives bit 1,
    // 1 gives 2, 3 gives 4. At 255 the sum wraps to 0, and the content is then drawn without this
    // further clip, as it is inside a stencil that is being drawn.
    const std::uint8_t bit = outer.tests + 1;
    if (outer.writes || bit == 0) return drawContent();
    // Needs no flush, since pieces recorded before the pass's first clip do not use the stencil,
    // and colours are untouched.
    if (!std::exchange(passes.back().stencilIsCleared, true)) {
        clearBuffers(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }

    const std::size_t firstPiece = list->size();
    passes.back().stencil = {.writes = bit, .value = bit, .alphaThreshold = alphaThreshold};
    drawStencil();
    const Rect scissor = passes.back().scissors.back();
    const Rect marked = roundedToPixels(list->boundsSince(firstPiece), 1).intersection(scissor);

    // Content must match the outer levels and this one. Inside an outer bit 1, bit 2 gives tests 3
    // and value 3, or value 1 when inverted: marked by the outer stencil but not by this one.
    passes.back().stencil = {.tests = std::uint8_t(outer.tests | bit),
                             .value = std::uint8_t(inverted ? outer.value : outer.value | bit)};
    // Inverted content shows outside the marks, so their bounds must not confine it.
    passes.back().scissors.push_back(inverted ? scissor : marked);
    drawContent();
    popScissor();

    // Writes 0 to this level's bit over the marked box, because the next clip at the same depth
    // uses the same bit and would otherwise find old marks.
    passes.back().stencil = {.writes = bit};
    list->addUprightQuad(makeBrush({}), marked, {}, {});
    passes.back().stencil = outer;
}

Vec2 Renderer::snapToPixel(Vec2 world) const {
    const RenderTarget& target = passes.back().target;
    // At origin 10 and scale 2, world 3.3 is pixel 16.6, which rounds to 17 and goes back to 3.5.
    const Vec2 pixel = target.origin + world * target.scale;
    return (Vec2(std::round(pixel.x), std::round(pixel.y)) - target.origin) / target.scale;
}

}  // namespace engine
