// Overlap tests for convex shapes. Touching counts as overlapping. Axes and corners are cut to whole points, so these
// suit shapes that are many points across.
#pragma once

#include "Classes/KivraFramework/Util/Polygon.h"

struct Circle {
    engine::Vec2 center;
    float radius = 0;
};

struct Rectangl {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

bool polygonCollision(const kivraFramework::Polygon& a, const kivraFramework::Polygon& b);
bool polygonCircleCollision(const kivraFramework::Polygon& polygon, Circle circle);
bool circleCollision(Circle a, Circle b);
// Here touching a side is no overlap, though touching a corner is.
bool rectangleCircleCollision(Rectangl rect, Circle circle);
