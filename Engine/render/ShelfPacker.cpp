/*
 * Packs boxes into horizontal shelves, each with a sorted list of its free spans. take() cuts a
 * box from the left of a span, and give() puts the span back and merges it with its neighbours.
 */
#include "Engine/render/ShelfPacker.h"

#include <algorithm>

namespace engine {
namespace {

// Boxes of nearly the same height share a row.
constexpr int kRowStep = 8;

int rowFor(int height) { return (height + kRowStep - 1) / kRowStep * kRowStep; }

}  // namespace

std::optional<ShelfPacker::Box> ShelfPacker::take(int width, int height) {
    if (width <= 0 || height <= 0 || width > side || height > side) return std::nullopt;
    // A height of 13 makes a row of 16. The row is capped at the side, so a box nearly as high as
    // the sheet still fits.
    const int row = std::min(rowFor(height), side);

    // The row that wastes least of its height; an empty row takes anything that fits.
    Shelf* best = nullptr;
    std::vector<Span>::iterator bestSpan;
    for (Shelf& shelf : shelves) {
        // A shelf in use may be at most half as high again as the row: for 16, up to 24.
        const bool tooTall = shelf.boxes > 0 && shelf.height > row + row / 2;
        if (shelf.height < height || tooTall || (best && best->height <= shelf.height)) continue;
        const auto span = std::ranges::find_if(shelf.free, [&](const Span& s) { return s.width >= width; });
        if (span == shelf.free.end()) continue;
        best = &shelf;
        bestSpan = span;
    }
    if (!best) {
        const int top = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
        if (top + row > side) return std::nullopt;
        // Shelves are added only when none was chosen, so `best` and `bestSpan` are never left
        // pointing into moved storage.
        shelves.push_back({top, row, {{0, side}}});
        best = &shelves.back();
        bestSpan = best->free.begin();
    }

    const Box box{bestSpan->x, best->y, width, height};
    bestSpan->x += width;
    bestSpan->width -= width;
    if (bestSpan->width == 0) best->free.erase(bestSpan);
    ++best->boxes;
    return box;
}

// Finds the shelf by the box's y, so the box must come back unchanged. Empty shelves are removed
// only from the top; one below a used shelf keeps its height and waits for new boxes.
void ShelfPacker::give(const Box& box) {
    const auto shelf = std::ranges::find_if(shelves, [&](const Shelf& s) { return s.y == box.y; });
    if (shelf == shelves.end() || shelf->boxes == 0) return;
    if (--shelf->boxes == 0) {
        shelf->free = {{0, side}};
    } else {
        std::vector<Span>& free = shelf->free;
        auto next = std::ranges::find_if(free, [&](const Span& s) { return s.x > box.x; });
        next = free.insert(next, {box.x, box.width});
        // Joins to the right, then to the left: with 0-10 and 30-50 free, returning 10-30 leaves
        // one span, 0-50.
        if (next + 1 != free.end() && next->x + next->width == (next + 1)->x) {
            next->width += (next + 1)->width;
            free.erase(next + 1);
        }
        if (next != free.begin() && (next - 1)->x + (next - 1)->width == next->x) {
            (next - 1)->width += next->width;
            free.erase(next);
        }
    }
    while (!shelves.empty() && shelves.back().boxes == 0) shelves.pop_back();
}

}  // namespace engine
