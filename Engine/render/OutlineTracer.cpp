#include "Engine/render/OutlineTracer.h"

#include "Engine/render/Image.h"

namespace engine {
namespace {

// A corner of the pixel grid, or a step along it. y counts from the top.
struct Point {
    int x = 0;
    int y = 0;

    bool operator==(const Point&) const = default;
};

}  // namespace

std::vector<Vec2> traceOutline(const Bitmap& bitmap, float alphaThreshold) {
    const auto isInside = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < bitmap.width && y < bitmap.height && bitmap.at(x, y)[3] > alphaThreshold * 255;
    };
    const int pixels = bitmap.width * bitmap.height;
    int first = 0;
    while (first < pixels && !isInside(first % bitmap.width, first / bitmap.width)) ++first;
    if (first == pixels) return {};

    // Marching squares: walk clockwise along the pixels' edges, with the area on the right hand. The two pixels ahead
    // of each corner decide the turn. Pixels that touch only at a corner count as one area.
    const Point start{first % bitmap.width, first / bitmap.width};
    std::vector<Vec2> outline{Vec2(start.x, bitmap.height - start.y)};
    Point heading{1, 0};
    for (Point at{start.x + 1, start.y}; at != start; at = {at.x + heading.x, at.y + heading.y}) {
        const Point left{heading.y, -heading.x};
        const Point right{-heading.y, heading.x};
        const auto isAhead = [&](Point side) {
            return isInside(at.x + (heading.x + side.x - 1) / 2, at.y + (heading.y + side.y - 1) / 2);
        };
        const Point next = isAhead(left) ? left : isAhead(right) ? heading : right;
        if (next != heading) outline.emplace_back(at.x, bitmap.height - at.y);
        heading = next;
    }
    return outline;
}

std::vector<Vec2> traceOutline(const std::string& file, float alphaThreshold) {
    const std::optional<Bitmap> bitmap = loadBitmap(file);
    return bitmap ? traceOutline(*bitmap, alphaThreshold) : std::vector<Vec2>();
}

}  // namespace engine
