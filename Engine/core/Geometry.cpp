/*
 * Works out the vector and rectangle results that need the standard library.
 */
#include "Engine/core/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Vec2::length() const { return std::sqrt(dot(*this)); }

float Vec2::angle() const { return std::atan2(y, x); }

Vec2 Vec2::normalized() const {
    const float size = length();
    return size > 0 ? *this / size : Vec2();
}

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(minX(), other.minX());
    const float bottom = std::max(minY(), other.minY());
    // Clamped so that a gap gives zero and not a negative size: spans 0 to 2 and 5 to 6 give left
    // 5, width 0.
    return {left, bottom, std::max(0.f, std::min(maxX(), other.maxX()) - left),
            std::max(0.f, std::min(maxY(), other.maxY()) - bottom)};
}

Rect Rect::merged(const Rect& other) const {
    const float left = std::min(minX(), other.minX());
    const float bottom = std::min(minY(), other.minY());
    // An empty rectangle still counts, so merging with Rect() stretches the result to the point
    // (0, 0).
    return {left, bottom, std::max(maxX(), other.maxX()) - left, std::max(maxY(), other.maxY()) - bottom};
}

}  // namespace engine
