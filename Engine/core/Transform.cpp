/*
 * Builds, inverts and applies flat transforms held in 4x4 matrices.
 */
#include "Engine/core/Transform.h"

#include <cmath>
#include <glm/matrix.hpp>
#include <initializer_list>

namespace engine {

Mat4 makeTransform(Vec2 position, Vec2 degrees, Vec2 scale) {
    const float yAxisTurn = toRadians(degrees.x);
    const float xAxisTurn = toRadians(degrees.y);
    Mat4 m(1.f);
    // Each column is where an axis lands, times its scale. At 90 degrees and scale 1, the point
    // (1, 0) goes to (0, -1).
    m[0] = {std::cos(xAxisTurn) * scale.x, -std::sin(xAxisTurn) * scale.x, 0, 0};
    m[1] = {std::sin(yAxisTurn) * scale.y, std::cos(yAxisTurn) * scale.y, 0, 0};
    m[3] = {position.x, position.y, 0, 1};
    return m;
}

Mat4 invert(const Mat4& transform) {
    constexpr float kFlat = 1e-12f;
    constexpr float kFarAway = -1e6f;
    // A uniform scale below about 1e-6 already counts as flat, since the determinant holds its
    // square.
    if (std::abs(glm::determinant(transform)) < kFlat) return makeTransform({kFarAway, kFarAway}, {}, {0, 0});
    return glm::inverse(transform);
}

Rect transformRect(const Mat4& transform, const Rect& rect) {
    Rect box(transformPoint(transform, rect.origin), {});
    // After a turn any corner may be the outermost, so all four count.
    for (Vec2 corner : {Vec2(rect.maxX(), rect.minY()), Vec2(rect.minX(), rect.maxY()), Vec2(rect.maxX(), rect.maxY())})
        box = box.merged({transformPoint(transform, corner), {}});
    return box;
}

}  // namespace engine
