#pragma once

#include <vector>

#include "Engine/core/Geometry.h"

namespace kivraFramework {

// A closed outline: each point is joined to the next, and the last to the first.
class Polygon {
public:
    Polygon() = default;
    explicit Polygon(std::vector<engine::Vec2> points) : points(std::move(points)) {}

    void addVec(engine::Vec2 point) { points.push_back(point); }
    engine::Vec2 getVectAt(int index) const { return points[index]; }
    int getVecNum() const { return static_cast<int>(points.size()); }
    void draw() const {}

private:
    std::vector<engine::Vec2> points;
};

}  // namespace kivraFramework

// Even-odd rule. The left and bottom edges are inside, the right and top ones outside.
bool ptInPolygon(engine::Vec2 point, const kivraFramework::Polygon& polygon);
