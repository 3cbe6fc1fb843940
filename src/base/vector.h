/*
 * Header-only arithmetic for two- and three-component float vectors, usable in constant
 * expressions except where a square root is taken. The free functions build on the operators:
 * Distance subtracts and calls Length, which takes the root of a vector's Dot with itself, and
 * Normalized divides by that length. The templates serve both types because overload resolution
 * picks the matching Dot.
 */
#pragma once

#include <cmath>

// Single-precision vectors for scenes and UI. `==` is exact, `*` of two vectors is per component, and indexing
// takes an axis that the caller has checked (0 is x).

namespace pyrrin {

struct Vector2 {
    float x = 0;
    float y = 0;

    // Only 0 selects x; other values give y, with no range check here.
    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }
    constexpr bool operator==(const Vector2&) const = default;

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(Vector2 o) const { return {x * o.x, y * o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    // The sum is built in a temporary before it is assigned, so `v += v` is well defined.
    constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
};

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    // Values other than 0 and 1 fall through to z.
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr bool operator==(const Vector3&) const = default;

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator*(Vector3 o) const { return {x * o.x, y * o.y, z * o.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
};

constexpr Vector2 ToVector2(Vector3 v) {
    return {v.x, v.y};
}

// A trip through Vector2 loses z: (1, 2, 3) comes back as (1, 2, 0).
constexpr Vector3 ToVector3(Vector2 v, float z = 0) {
    return {v.x, v.y, z};
}

constexpr float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

constexpr float Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Order matters: x axis by y axis gives (0, 0, 1), and swapping the arguments negates the result.
constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// (3, 4) gives the root of 9 + 16, which is 5.
template <class Vector>
float Length(Vector v) {
    return std::sqrt(Dot(v, v));
}

template <class Vector>
float Distance(Vector a, Vector b) {
    return Length(a - b);
}

/// A vector too short to have a direction gives zero.
template <class Vector>
Vector Normalized(Vector v) {
    const float length = Length(v);
    // The threshold keeps the division away from zero. A NaN length fails the comparison, so it
    // gives the zero vector too. (3, 4) becomes (0.6, 0.8).
    return length > 1e-5f ? v / length : Vector{};
}

}  // namespace pyrrin
