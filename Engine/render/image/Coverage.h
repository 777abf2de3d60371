#pragma once

#include <vector>

#include "Engine/core/Geometry.h"

namespace engine {

struct Bitmap;

// Where a picture shows and where it hides what is behind it, in pixels from its top left. The rectangles allow for
// the half pixel by which linear filtering spreads every colour.
struct Coverage {
    // Around all that shows.
    Rect bounds;
    // A closer fit: rectangles that do not overlap, and together hold all that shows.
    std::vector<Rect> patches;
    // A large rectangle that is wholly opaque; it may be empty.
    Rect solid;
    // The rows that show, exactly: the first of them, and the one below the last. A picture centred in a larger
    // canvas stands on its lowest row by this.
    int firstRow = 0;
    int endRow = 0;

    static Coverage of(const Bitmap& bitmap);
    // For a picture of which nothing is known.
    static Coverage whole(Size size) { return {{{}, size}, {{{}, size}}, {}, 0, static_cast<int>(size.height)}; }
};

}  // namespace engine
