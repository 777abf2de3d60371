/*
 * Sends a ray from the point to the right and flips the answer at each edge it crosses, so an odd
 * number of crossings means inside.
 */
#include "Classes/KivraFramework/Util/Polygon.h"

bool ptInPolygon(engine::Vec2 point, const kivraFramework::Polygon& polygon) {
    bool inside = false;
    for (int i = 0, count = polygon.getVecNum(); i < count; ++i) {
        const engine::Vec2 a = polygon.getVectAt(i);
        const engine::Vec2 b = polygon.getVectAt((i + 1) % count);
        // Only an edge with ends on different sides of the ray's height goes on. Level edges drop
        // out, so the division below never meets zero, and a corner shared by two edges is not
        // counted twice.
        if ((a.y <= point.y) == (b.y <= point.y)) continue;
        const double crossing = double{point.y - a.y} * double{b.x - a.x} / double{b.y - a.y} + a.x;
        if (point.x < crossing) inside = !inside;
    }
    return inside;
}
