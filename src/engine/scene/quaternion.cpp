/*
 * Does rotation arithmetic for the float structs by converting to glm's double types, working
 * there and rounding back to float on return. Angles enter and leave in degrees. FromEuler and
 * ToEuler share one convention, y * x * z, so a change to the order in one must be made in the
 * other.
 */
#include "engine/scene/quaternion.h"

#include <glm/gtc/quaternion.hpp>

#include <numbers>

#include "engine/scene/matrix.h"

namespace pyrrin::engine {
namespace {

constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180;

glm::dvec3 ToGlm(Vector3 v) {
    return {v.x, v.y, v.z};
}

glm::dquat ToGlm(Quaternion q) {
    // glm's constructor takes w first, while Quaternion stores it last.
    return {q.w, q.x, q.y, q.z};
}

Quaternion FromGlm(const glm::dquat& q) {
    return {static_cast<float>(q.x), static_cast<float>(q.y), static_cast<float>(q.z), static_cast<float>(q.w)};
}

glm::dquat Turn(const glm::dvec3& axis, float degrees) {
    return glm::angleAxis(degrees * RADIANS_PER_DEGREE, axis);
}

// Rounding noise just below zero would otherwise read as 359.99997.
float ToDegrees(double radians) {
    return std::abs(radians) < 1e-6 ? 0 : WrapDegrees(static_cast<float>(radians / RADIANS_PER_DEGREE));
}

}  // namespace

Quaternion Quaternion::FromEuler(Vector3 degrees) {
    return FromGlm(Turn({0, 1, 0}, degrees.y) * Turn({1, 0, 0}, degrees.x) * Turn({0, 0, 1}, degrees.z));
}

Quaternion Quaternion::FromAxisAngle(Vector3 axis, float degrees) {
    const Vector3 unit = Normalized(axis);
    return unit == Vector3{} ? Quaternion{} : FromGlm(Turn(ToGlm(unit), degrees));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3{}) return {};
    // With `up` parallel to z the cross product vanishes, so the world's y stands in, and after
    // that a fixed x. Looking along (0, 1, 0) with the default `up` falls through to x = (1, 0,
    // 0), which makes y = (0, 0, -1).
    Vector3 x = Normalized(Cross(up, z));
    if (x == Vector3{}) x = Normalized(Cross({0, 1, 0}, z));
    if (x == Vector3{}) x = {1, 0, 0};
    return FromGlm(glm::quat_cast(glm::dmat3(ToGlm(x), ToGlm(Cross(z, x)), ToGlm(z))));
}

Vector3 Quaternion::ToEuler() const {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(ToGlm(*this)));
    // The length is never negative, so pitch stays within a quarter turn of level: {100, 0, 0}
    // reads back as {80, 180, 180}, the same rotation.
    const double cosPitch = std::hypot(m[2].x, m[2].z);
    const float pitch = ToDegrees(std::atan2(-m[2].y, cosPitch));
    // Looking straight up or down, y and z turn about the same axis; y takes it all.
    if (cosPitch < 1e-5) return {pitch, ToDegrees(std::atan2(-m[0].z, m[0].x)), 0};
    return {pitch, ToDegrees(std::atan2(m[2].x, m[2].z)), ToDegrees(std::atan2(m[0].y, m[1].y))};
}

Quaternion Quaternion::operator*(Quaternion other) const {
    return FromGlm(ToGlm(*this) * ToGlm(other));
}

// Holds for unit quaternions only. A quarter turn about y takes (0, 0, 1) to (1, 0, 0): `twice *
// w` adds (1, 0, 0) and the last cross product adds (0, 0, -1).
Vector3 Quaternion::operator*(Vector3 v) const {
    const Vector3 axis{x, y, z};
    const Vector3 twice = Cross(axis, v) * 2;
    return v + twice * w + Cross(axis, twice);
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return FromGlm(glm::normalize(glm::slerp(ToGlm(from), ToGlm(to), static_cast<double>(t))));
}

float WrapDegrees(float degrees) {
    // fmod keeps the sign, so -90 becomes 270. A tiny negative angle plus 360 rounds to 360
    // itself, which the last line turns into 0, as it does NaN.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360;
    return wrapped > 0 && wrapped < 360 ? wrapped : 0;
}

Matrix Matrix::Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
    return {rotation * Vector3{scale.x, 0, 0}, rotation * Vector3{0, scale.y, 0}, rotation * Vector3{0, 0, scale.z},
            position};
}

}  // namespace pyrrin::engine
