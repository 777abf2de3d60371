// Points, sizes and rectangles. y grows upward.
#pragma once

namespace engine {

constexpr float kPi = 3.14159265358979f;
constexpr float toRadians(float degrees) { return degrees * (kPi / 180); }
constexpr float toDegrees(float radians) { return radians * (180 / kPi); }

// `t` is not limited to 0 to 1: from 0 to 10, 1.2 gives 12, which lets an easing overshoot. At 1
// the result can miss `to` by a rounding error. T needs +, - and * by a float, as float, Vec2 and
// Size have.
template <class T>
constexpr T mix(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x, float y) : x(x), y(y) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    // Does not check for zero; normalized() tests the length before it divides.
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    // Compares exactly, so two positions that differ by a rounding error are not equal.
    constexpr bool operator==(const Vec2&) const = default;

    // Zero for vectors at right angles. With itself it gives the squared length, which length()
    // takes the root of.
    constexpr float dot(Vec2 other) const { return x * other.x + y * other.y; }
    // Positive when `other` lies anticlockwise of this one: (1, 0) with (0, 1) gives 1, and
    // swapped round -1.
    constexpr float cross(Vec2 other) const { return x * other.y - y * other.x; }
    float length() const;
    float distance(Vec2 other) const { return (*this - other).length(); }
    // Radians, anticlockwise from the x axis.
    float angle() const;
    // The zero vector stays zero.
    Vec2 normalized() const;
};

constexpr Vec2 kAnchorMiddle{0.5f, 0.5f};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float width, float height) : width(width), height(height) {}

    constexpr Size operator+(Size other) const { return {width + other.width, height + other.height}; }
    // May go below zero, and Rect::isEmpty() counts such a size as empty.
    constexpr Size operator-(Size other) const { return {width - other.width, height - other.height}; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    constexpr bool operator==(const Size&) const = default;

    constexpr Vec2 toVec2() const { return {width, height}; }
    // Measured from the size's own corner; Rect::middle() adds the origin.
    constexpr Vec2 middle() const { return {width / 2, height / 2}; }
};

// The origin is the lower left corner, as y grows upward, so maxY() is the top edge. This holds
// for sizes that are not negative, and the constructors store what they are given without
// reordering the edges.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Vec2 origin, Size size) : origin(origin), size(size) {}
    constexpr Rect(float x, float y, float width, float height) : origin(x, y), size(width, height) {}

    constexpr bool operator==(const Rect&) const = default;

    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Vec2 middle() const { return origin + size.middle(); }
    // A rectangle without width or height is empty, yet contains() still accepts the points along
    // it.
    constexpr bool isEmpty() const { return size.width <= 0 || size.height <= 0; }

    // Edges count as inside.
    constexpr bool contains(Vec2 point) const {
        // A point on the edge that two neighbours share is therefore in both of them.
        return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
    }
    constexpr bool intersects(const Rect& other) const {
        // Touching is enough: spans 0 to 1 and 1 to 2 intersect, although intersection() then has
        // zero width and is empty.
        return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() && other.minY() <= maxY();
    }

    // Empty if the two do not overlap.
    Rect intersection(const Rect& other) const;
    // The smallest rectangle that holds both.
    Rect merged(const Rect& other) const;
};

}  // namespace engine
