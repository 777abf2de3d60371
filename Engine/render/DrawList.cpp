/*
 * Collects quads and triangles in painting order and sends them to GL in batches, leaving out much
 * of what later covers hide. Each piece refers to an entry in `brushes`, and each cover notes how
 * many pieces came before it, so addCover() has to precede the piece that does the hiding.
 * submit() walks the pieces in order, puts what shows into `batch`, draws whenever the brush
 * changes, and empties the lists. Pieces are never reordered, because blending depends on what
 * lies beneath.
 */
#include "Engine/render/DrawList.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Smaller covers, or more of them, would cost more in triangles than they save in pixels.
constexpr float kSmallestCoverArea = 96 * 96;
constexpr std::size_t kMaxCovers = 16;

float area(const Rect& box) { return box.size.width * box.size.height; }

Rect between(float left, float bottom, float right, float top) { return {left, bottom, right - left, top - bottom}; }

bool holds(const Rect& outer, const Rect& inner) {
    // Both boxes are upright, so two opposite corners are enough.
    return outer.contains(inner.origin) && outer.contains({inner.maxX(), inner.maxY()});
}

void drawBatch(std::vector<Vertex>& batch, const Rect& viewport) {
    // Pixels become GL's range of -1 to 1: in a viewport from 0 to 1280, x 320 becomes -0.5. The
    // positions are changed in place, so a batch can be drawn only once.
    for (Vertex& vertex : batch) {
        const Vec2 offset = vertex.position - viewport.origin;
        vertex.position = {2 * offset.x / viewport.size.width - 1, 2 * offset.y / viewport.size.height - 1};
    }
    // In the order in which GLProgram binds the attributes.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &batch[0].position);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &batch[0].uv);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &batch[0].color);
    for (GLuint attribute : {0, 1, 2}) glEnableVertexAttribArray(attribute);
    // The pointers above lead into `batch` itself, so it must stay untouched until this call
    // returns.
    glDrawArrays(GL_TRIANGLES, 0, batch.size());
    batch.clear();
}

}  // namespace

std::size_t DrawList::indexOf(const Brush& brush) {
    // Only the last brush is compared: A, B, A makes three entries. Equal indices therefore mean
    // neighbours that can share a batch.
    if (brushes.empty() || brushes.back() != brush) brushes.push_back(brush);
    return brushes.size() - 1;
}

void DrawList::addUprightQuad(const Brush& brush, const Rect& box, const Rect& uv, Color4B color) {
    // The box is stored uncut, because `uv` is spread over the whole of it; emit() applies the
    // scissor.
    if (!box.intersection(brush.scissor).isEmpty()) pieces.push_back({indexOf(brush), box, uv, color});
}

void DrawList::addTriangles(const Brush& brush, std::span<const Vertex> added) {
    if (added.empty()) return;
    Vec2 low = added[0].position;
    Vec2 high = low;
    for (const Vertex& corner : added) {
        low = {std::min(low.x, corner.position.x), std::min(low.y, corner.position.y)};
        high = {std::max(high.x, corner.position.x), std::max(high.y, corner.position.y)};
    }
    const Rect box = between(low.x, low.y, high.x, high.y).intersection(brush.scissor);
    if (box.isEmpty()) return;
    // The box is cut to the scissor but the corners are not; GL's scissor test trims those.
    pieces.push_back({.brush = indexOf(brush), .box = box, .firstCorner = corners.size(), .cornerCount = added.size()});
    corners.insert(corners.end(), added.begin(), added.end());
}

void DrawList::addCover(const Rect& box) {
    // The pixels whose centres lie safely inside.
    constexpr float kReach = 0.45f;
    // Pixel 10 has its centre at 10.5. A left edge at 10.4 gives ceil(9.95) = 10 and keeps that
    // pixel, while one at 10.5 gives ceil(10.05) = 11 and leaves it out.
    const Rect whole = between(std::ceil(box.minX() - kReach), std::ceil(box.minY() - kReach),
                               std::floor(box.maxX() + kReach), std::floor(box.maxY() + kReach));
    // With no pieces there is nothing to hide. The negated comparison also turns away an area that
    // is not a number.
    if (pieces.empty() || whole.isEmpty() || !(area(whole) >= kSmallestCoverArea)) return;
    // Covers thus stand in rising order of `piece`, which submit() relies on and which erasing one
    // does not disturb.
    covers.push_back({pieces.size(), whole});
    if (covers.size() > kMaxCovers) {
        covers.erase(std::ranges::min_element(covers, {}, [](const Cover& cover) { return area(cover.box); }));
    }
}

Rect DrawList::boundsSince(std::size_t first) const {
    if (first >= pieces.size()) return {};
    // Starts from a real box, since an empty one could pull the origin into the bounds.
    Rect bounds = pieces[first].box;
    for (const Piece& piece : std::span(pieces).subspan(first)) bounds = bounds.merged(piece.box);
    return bounds;
}

void DrawList::submit(const Rect& viewport) {
    // Shrinks from the front as the walk passes each cover: one noted at 3 hides pieces 0 to 2 and
    // is dropped at piece 3.
    std::span<const Cover> laterCovers = covers;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        while (!laterCovers.empty() && laterCovers.front().piece <= i) laterCovers = laterCovers.subspan(1);
        const Brush& brush = brushes[pieces[i].brush];
        // A stencil piece is emitted whole, since later pieces test the bits it writes even where
        // its own place is painted over.
        emit(pieces[i], brush.stencil.writes ? std::span<const Cover>() : laterCovers);

        const bool endsBatch = i + 1 == pieces.size() || pieces[i + 1].brush != pieces[i].brush;
        // If all pieces of a brush were hidden, its state is not even set.
        if (endsBatch && !batch.empty()) {
            brush.apply();
            drawBatch(batch, viewport);
        }
    }
    brushes.clear();
    pieces.clear();
    corners.clear();
    covers.clear();
}

void DrawList::emit(const Piece& piece, std::span<const Cover> laterCovers) {
    if (std::ranges::any_of(laterCovers, [&](const Cover& cover) { return holds(cover.box, piece.box); })) return;
    if (piece.cornerCount == 0) {
        emitUncovered(piece, piece.box.intersection(brushes[piece.brush].scissor), laterCovers);
    } else {
        // Triangles are not cut: unless a single cover holds their whole box, all of them are
        // drawn.
        const auto first = corners.begin() + piece.firstCorner;
        batch.insert(batch.end(), first, first + piece.cornerCount);
    }
}

void DrawList::emitUncovered(const Piece& quad, const Rect& part, std::span<const Cover> laterCovers) {
    if (part.isEmpty()) return;
    for (std::size_t i = 0; i < laterCovers.size(); ++i) {
        const Rect hidden = part.intersection(laterCovers[i].box);
        if (hidden.isEmpty()) continue;
        // Cuts what is left into strips below, above, left and right of the hidden part. A 300 by
        // 300 part with its middle 100 by 100 hidden leaves two strips of 300 by 100 and two of
        // 100 by 100. Each goes on against the remaining covers only, as the earlier ones did not
        // touch this part.
        for (const Rect& rest : {between(part.minX(), part.minY(), part.maxX(), hidden.minY()),
                                 between(part.minX(), hidden.maxY(), part.maxX(), part.maxY()),
                                 between(part.minX(), hidden.minY(), hidden.minX(), hidden.maxY()),
                                 between(hidden.maxX(), hidden.minY(), part.maxX(), hidden.maxY())}) {
            emitUncovered(quad, rest, laterCovers.subspan(i + 1));
        }
        return;
    }

    // Quads that meet must agree on their edge to the last bit, or a row of pixels could fall between them.
    constexpr float kSubpixels = 64;
    // The texture position comes from the whole quad, so a cut part shows the same texels as
    // before: a quarter of the way across the box is a quarter of the way across `uv`.
    const auto corner = [&](float x, float y) {
        const Vec2 uv(quad.uv.origin.x + quad.uv.size.width * (x - quad.box.minX()) / quad.box.size.width,
                      quad.uv.origin.y + quad.uv.size.height * (y - quad.box.minY()) / quad.box.size.height);
        return Vertex{Vec2(std::rint(x * kSubpixels), std::rint(y * kSubpixels)) / kSubpixels, uv, quad.color};
    };
    const Vertex bottomRight = corner(part.maxX(), part.minY());
    const Vertex topLeft = corner(part.minX(), part.maxY());
    batch.insert(batch.end(), {corner(part.minX(), part.minY()), bottomRight, topLeft, topLeft, bottomRight,
                               corner(part.maxX(), part.maxY())});
}

}  // namespace engine
