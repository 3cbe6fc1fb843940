/*
 * Makes quaternions from angles, multiplies them and applies them to points, either directly or as
 * a matrix. Both constructors take the sine and cosine of half of each angle from OfHalf. The
 * matrix and the point formula assume length 1 and do not normalise first.
 */
#include "fixed/quat4.h"

#include "fixed/mat44.h"

namespace pyrrin {
namespace {

struct SineAndCosine {
    Float sine, cosine;
};

SineAndCosine OfHalf(Float angle) {
    // The factor is one unit short of a half, which shows in the last digits of every rotation.
    const Float half = angle * Float::inverse_1_2;
    return {Float::Sin(half), Float::Cos(half)};
}

}  // namespace

Quat4 Quat4::AngleAxis(Float angle, const Float3& axis) {
    const auto [sine, cosine] = OfHalf(angle);
    return New(axis.x * sine, axis.y * sine, axis.z * sine, cosine);
}

Quat4 Quat4::Euler(Float pitch, Float yaw, Float roll) {
    const auto [sp, cp] = OfHalf(pitch);
    const auto [sy, cy] = OfHalf(yaw);
    const auto [sr, cr] = OfHalf(roll);
    return New(cr * sp * cy + sr * cp * sy,  //
               cr * cp * sy - sr * sp * cy,  //
               sr * cp * cy - cr * sp * sy,  //
               cr * cp * cy + sr * sp * sy);
}

// Example: (0, 0, 1, 0), a half turn about z, has zz = 2, so the diagonal becomes -1, -1, 1.
Mat44 Quat4::ToRotationMatrix(const Quat4& q) {
    const Float x2 = q.x * 2, y2 = q.y * 2, z2 = q.z * 2;
    const Float xw = x2 * q.w, yw = y2 * q.w, zw = z2 * q.w;
    const Float xx = x2 * q.x, yx = y2 * q.x, zx = z2 * q.x;
    const Float yy = y2 * q.y, zy = z2 * q.y, zz = z2 * q.z;

    Mat44 matrix = Mat44::identity;
    matrix.SetRow(0, Float4::New(1 - yy - zz, yx - zw, yw + zx, 0));
    matrix.SetRow(1, Float4::New(zw + yx, 1 - xx - zz, zy - xw, 0));
    matrix.SetRow(2, Float4::New(zx - yw, xw + zy, 1 - xx - yy, 0));
    return matrix;
}

// The right operand acts first when the product is applied to a point.
Quat4 Quat4::operator*(const Quat4& rhs) const {
    return New(w * rhs.x + x * rhs.w + y * rhs.z - z * rhs.y,  //
               w * rhs.y + y * rhs.w + z * rhs.x - x * rhs.z,  //
               w * rhs.z + z * rhs.w + x * rhs.y - y * rhs.x,  //
               w * rhs.w - x * rhs.x - y * rhs.y - z * rhs.z);
}

// Computes p + 2w(a × p) + 2a × (a × p), with no matrix. For (0, 0, 1, 0) and point (1, 0, 0),
// `twice` is (-1, 0, 0) and the result (-1, 0, 0).
Float3 Quat4::operator*(const Float3& point) const {
    const Float3 axis = Float3::New(x, y, z);
    const Float3 once = Float3::Cross(axis, point);
    const Float3 twice = Float3::Cross(axis, once);
    return point + once * (w * 2) + twice * Float::New(2);
}

}  // namespace pyrrin
