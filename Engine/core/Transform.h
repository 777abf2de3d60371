// Matrices, as far as flat pictures need them.
#pragma once

#include <glm/mat4x4.hpp>

#include "Engine/core/Geometry.h"

namespace engine {

// Column-major: m[3][0] and m[3][1] are the translation.
using Mat4 = glm::mat4;

inline const Mat4 kIdentity(1.f);

// Scales, then turns clockwise by `degrees` (the y axis by degrees.x and the x axis by degrees.y; unequal angles
// shear), then moves to `position`.
Mat4 makeTransform(Vec2 position, Vec2 degrees = {}, Vec2 scale = {1, 1});

// A flattened transform has no inverse; it gives one that sends every point far away, so that nothing is ever hit.
Mat4 invert(const Mat4& transform);

inline Vec2 transformPoint(const Mat4& m, Vec2 p) {
    return {m[0][0] * p.x + m[1][0] * p.y + m[3][0], m[0][1] * p.x + m[1][1] * p.y + m[3][1]};
}

// The upright box around the transformed rectangle.
Rect transformRect(const Mat4& transform, const Rect& rect);

}  // namespace engine
