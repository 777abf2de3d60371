/*
 * Tests polygons for overlap by looking for a separating axis: both shapes are projected onto a
 * line, and a gap between the two shadows proves them apart. If none of the lines tried shows a
 * gap, the shapes count as overlapping, which holds for convex shapes only. The axes are not
 * brought to length one, so a shadow may be compared only with another on the same axis. Two
 * circles, or a rectangle and a circle, are compared directly.
 */
#include "Classes/KivraFramework/Util/Collision.h"

#include <algorithm>
#include <cmath>

using engine::Vec2;
using kivraFramework::Polygon;

namespace {

// Starts inside out, so that the first point sets both ends. The shadow of a polygon without
// points stays that way and lies infinitely far from a real one.
struct Interval {
    float min = INFINITY;
    float max = -INFINITY;
};

Vec2 truncated(Vec2 vector) { return {std::trunc(vector.x), std::trunc(vector.y)}; }

float squared(Vec2 vector) { return vector.dot(vector); }

Interval projectPolygon(Vec2 axis, const Polygon& polygon) {
    Interval shadow;
    for (int i = 0; i < polygon.getVecNum(); ++i) {
        const float along = axis.dot(polygon.getVectAt(i));
        shadow = {std::min(shadow.min, along), std::max(shadow.max, along)};
    }
    return shadow;
}

// Dot products grow with the length of the axis, so the radius must too: axis (3, 4) and radius 2
// give a reach of 10.
Interval projectCircle(Vec2 axis, Circle circle) {
    const float middle = axis.dot(circle.center);
    const float reach = circle.radius * axis.length();
    return {middle - reach, middle + reach};
}

// Positive for a gap, 0 for touching, negative for overlap: 0 to 4 gives 2 against 6 to 9, and 0
// against 4 to 9.
float intervalDistance(Interval a, Interval b) { return a.min < b.min ? b.min - a.max : a.min - b.max; }

// Perpendicular to the edge that ends at that point.
Vec2 edgeAxis(const Polygon& polygon, int index) {
    const int before = (index == 0 ? polygon.getVecNum() : index) - 1;
    const Vec2 edge = truncated(polygon.getVectAt(index) - polygon.getVectAt(before));
    return {-edge.y, edge.x};
}

}  // namespace

bool polygonCollision(const Polygon& a, const Polygon& b) {
    for (const Polygon* polygon : {&a, &b}) {
        for (int i = 0; i < polygon->getVecNum(); ++i) {
            const Vec2 axis = edgeAxis(*polygon, i);
            if (intervalDistance(projectPolygon(axis, a), projectPolygon(axis, b)) > 0) return false;
        }
    }
    return true;
}

bool polygonCircleCollision(const Polygon& polygon, Circle circle) {
    for (int i = 0; i < polygon.getVecNum(); ++i) {
        // The perpendiculars of the edges miss a gap that lies off a corner; the line from the
        // corner to the centre finds it.
        for (const Vec2 axis : {edgeAxis(polygon, i), truncated(circle.center - polygon.getVectAt(i))})
            if (intervalDistance(projectPolygon(axis, polygon), projectCircle(axis, circle)) > 0) return false;
    }
    return true;
}

bool circleCollision(Circle a, Circle b) {
    const float reach = a.radius + b.radius;
    return squared(a.center - b.center) <= reach * reach;
}

bool rectangleCircleCollision(Rectangl rect, Circle circle) {
    const auto [x, y] = circle.center;
    const float r = circle.radius;
    if (x <= rect.left - r || x >= rect.right + r || y <= rect.bottom - r || y >= rect.top + r) return false;

    // Beside a side, the test above has settled it. Off a corner, the distance decides: for a
    // square from 0 to 10, a circle at (13, 14) with radius 5 has 9 + 16 = 25 <= 25 and overlaps.
    const bool offCorner = (x < rect.left || x > rect.right) && (y < rect.bottom || y > rect.top);
    const Vec2 corner = truncated({x < rect.left ? rect.left : rect.right, y > rect.top ? rect.top : rect.bottom});
    return !offCorner || squared(corner - circle.center) <= r * r;
}
