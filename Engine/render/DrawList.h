#pragma once

#include <optional>
#include <span>
#include <vector>

#include "Engine/render/Brush.h"
#include "Engine/render/Vertex.h"

namespace engine {

// What the renderer has been asked to draw and has not yet sent to GL. Everything is in the target's pixels.
class DrawList {
public:
    // `uv` leads from the box's bottom-left corner to its top-right, so its size may be negative.
    void addUprightQuad(const Brush& brush, const Rect& box, const Rect& uv, Color4B color);
    // Three corners a triangle.
    void addTriangles(const Brush& brush, std::span<const Vertex> corners);
    // Promises that what is added next hides this box completely.
    void addCover(const Rect& box);

    std::size_t size() const { return pieces.size(); }
    // The box around all that was added since size() was `first`.
    Rect boundsSince(std::size_t first) const;

    // Draws and forgets it all.
    void submit(const Rect& viewport);

private:
    struct Piece {
        std::size_t brush;
        Rect box;
        // An upright quad has no corners of its own; it can be cut to the parts that show.
        Rect uv;
        Color4B color;
        std::size_t firstCorner = 0;
        std::size_t cornerCount = 0;
    };
    struct Cover {
        // It hides the pieces before this one.
        std::size_t piece;
        Rect box;
    };

    std::size_t indexOf(const Brush& brush);
    void emit(const Piece& piece, std::span<const Cover> laterCovers);
    void emitUncovered(const Piece& quad, const Rect& part, std::span<const Cover> laterCovers);

    std::vector<Brush> brushes;
    std::vector<Piece> pieces;
    std::vector<Vertex> corners;
    std::vector<Cover> covers;
    std::vector<Vertex> batch;
};

}  // namespace engine
