/*
 * Works out which parts of a picture show and which are opaque, from its alpha alone.
 * Coverage::of() trims blank rows, seeks a large opaque rectangle, then covers the visible rows
 * with patches, strip by strip. Both searches fold rows into Columns: a greatest alpha above 0
 * means that something shows in the column, a least alpha of 255 that it is opaque throughout.
 */
#include "Engine/render/image/Coverage.h"

#include <algorithm>
#include <cstdint>

#include "Engine/render/image/ImageCodec.h"

namespace engine {
namespace {

// The picture is examined in bands of rows. Finer measures would cost more in triangles than they save in pixels.
constexpr int kBandHeight = 8;
constexpr int kPatchHeight = 3 * kBandHeight;
// Showing columns less than this far apart share a patch: after column 100, column 131 still joins
// and 132 starts a new one.
constexpr int kNarrowestGap = 32;
// Bounds smaller than 9216 square pixels are kept as one rectangle.
constexpr float kSmallestAreaToPatch = 96 * 96;

// The least and the greatest alpha of each column, over the rows [top, bottom).
struct Columns {
    std::vector<std::uint8_t> least;
    std::vector<std::uint8_t> greatest;

    // The starting values lose to any real alpha. Rows outside the picture are skipped, so callers
    // may ask for one beyond its edge.
    Columns(const Bitmap& bitmap, int top, int bottom) : least(bitmap.width, 255), greatest(bitmap.width, 0) {
        const int width = bitmap.width;
        std::uint8_t* low = least.data();
        std::uint8_t* high = greatest.data();
        for (int y = std::max(top, 0); y < std::min(bottom, bitmap.height); ++y) {
            const std::uint8_t* alpha = bitmap.at(0, y) + 3;
            for (int x = 0; x < width; ++x) {
                low[x] = std::min(low[x], alpha[4 * x]);
                high[x] = std::max(high[x], alpha[4 * x]);
            }
        }
    }
};

bool rowShows(const Bitmap& bitmap, int y) {
    for (int x = 0; x < bitmap.width; ++x)
        if (bitmap.at(x, y)[3] > 0) return true;
    return false;
}

// Adds the stretches of the rows [top, bottom) that show.
void addPatches(const Bitmap& bitmap, int top, int bottom, std::vector<Rect>& patches) {
    // One row more on either side, since filtering spreads a neighbouring row's colour into this
    // strip.
    const Columns columns(bitmap, top - 1, bottom + 1);
    for (int x = 0; x < bitmap.width; ++x) {
        if (columns.greatest[x] == 0) continue;
        const int left = std::max(x - 1, 0);
        int last = x;
        for (; x < bitmap.width && x - last < kNarrowestGap; ++x)
            if (columns.greatest[x] > 0) last = x;
        // The inner loop stopped on a column that the outer ++x would otherwise skip.
        --x;
        const Rect patch(left, top, std::min(last + 2, bitmap.width) - left, bottom - top);

        // A patch with the same sides as one that ends where it begins lengthens that one, so
        // straight-sided shapes need few rectangles.
        const auto above = std::ranges::find_if(patches, [&](const Rect& other) {
            return other.maxY() == patch.minY() && other.minX() == patch.minX() && other.maxX() == patch.maxX();
        });
        if (above != patches.end()) {
            above->size.height += patch.size.height;
        } else {
            patches.push_back(patch);
        }
    }
}

// The largest rectangle under the skyline that the opaque columns make, band by band.
Rect findSolid(const Bitmap& bitmap) {
    // The extra last entry stays 0 and so closes all pending columns when x reaches the width.
    std::vector<int> heights(bitmap.width + 1, 0);
    std::vector<int> rising;
    Rect best;
    for (int top = 0; top < bitmap.height; top += kBandHeight) {
        const int bottom = std::min(top + kBandHeight, bitmap.height);
        const Columns columns(bitmap, top, bottom);
        // Counts the opaque rows that end at this band. A single translucent pixel in the band
        // sets its column back to 0.
        for (int x = 0; x < bitmap.width; ++x) heights[x] = columns.least[x] == 255 ? heights[x] + bottom - top : 0;

        rising.clear();
        for (int x = 0; x <= bitmap.width; ++x) {
            // `rising` holds columns of strictly growing height. A popped one cannot reach past x,
            // and starts just after the next lower column. Heights 8, 16, 16, 0 give 16 x 2 = 32
            // from columns 1 and 2, which beats 8 x 3 = 24.
            while (!rising.empty() && heights[rising.back()] >= heights[x]) {
                const int height = heights[rising.back()];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                if (height * (x - left) > best.size.width * best.size.height) {
                    best = Rect(left, bottom - height, x - left, height);
                }
            }
            rising.push_back(x);
        }
    }
    // Filtering mixes the rim with its neighbours, except at the picture's own edge.
    const float left = best.minX() + (best.minX() > 0);
    const float top = best.minY() + (best.minY() > 0);
    const Rect solid(left, top, best.maxX() - (best.maxX() < bitmap.width) - left,
                     best.maxY() - (best.maxY() < bitmap.height) - top);
    return solid.isEmpty() ? Rect() : solid;
}

}  // namespace

Coverage Coverage::of(const Bitmap& bitmap) {
    int top = 0;
    int bottom = bitmap.height;
    while (top < bottom && !rowShows(bitmap, top)) ++top;
    // Returning here also ensures that there is a patch for front() below.
    if (top == bottom) return {};
    while (!rowShows(bitmap, bottom - 1)) --bottom;

    Coverage coverage;
    coverage.firstRow = top;
    coverage.endRow = bottom;
    coverage.solid = findSolid(bitmap);
    // Wholly opaque, so one rectangle serves as bounds, patch and solid alike.
    if (coverage.solid.size == Size(bitmap.width, bitmap.height))
        return {coverage.solid, {coverage.solid}, coverage.solid, top, bottom};

    // firstRow and endRow are already stored, so this margin for filtering does not blur them.
    top = std::max(top - 1, 0);
    bottom = std::min(bottom + 1, bitmap.height);

    for (int y = top; y < bottom; y += kPatchHeight) {
        addPatches(bitmap, y, std::min(y + kPatchHeight, bottom), coverage.patches);
    }
    coverage.bounds = coverage.patches.front();
    for (const Rect& patch : coverage.patches) coverage.bounds = coverage.bounds.merged(patch);
    if (coverage.bounds.size.width * coverage.bounds.size.height < kSmallestAreaToPatch) {
        coverage.patches = {coverage.bounds};
    }
    return coverage;
}

}  // namespace engine
