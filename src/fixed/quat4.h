#pragma once

#include "fixed/float_vector.h"

namespace pyrrin {

struct Mat44;

/// A rotation; `w` is the scalar part. Angles are in degrees. Nothing normalises it unless asked to.
struct Quat4 : FloatTuple<Quat4> {
    static const Quat4 identity;

    Float x, y, z, w;

    static constexpr auto Fields() { return std::array{&Quat4::x, &Quat4::y, &Quat4::z, &Quat4::w}; }

    /// `axis` must have length 1.
    static Quat4 AngleAxis(Float angle, const Float3& axis);
    /// Rolls about z, then pitches about x, then yaws about y.
    static Quat4 Euler(Float pitch, Float yaw, Float roll);
    static Quat4 Euler(const Float3& euler) { return Euler(euler.x, euler.y, euler.z); }

    Quat4 Normalized() const { return Normalize(*this); }
    /// The conjugate, which is the inverse of a quaternion of length 1.
    static Quat4 Inverse(const Quat4& q) { return New(-q.x, -q.y, -q.z, q.w); }
    static Mat44 ToRotationMatrix(const Quat4& q);

    Quat4 operator*(const Quat4& rhs) const;
    Float3 operator*(const Float3& point) const;
};

inline constexpr Quat4 Quat4::identity = New(0, 0, 0, 1);

}  // namespace pyrrin
