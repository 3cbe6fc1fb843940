#pragma once

#include "fixed/quat4.h"

namespace pyrrin {

/// Acts on column vectors, with the translation in the last column. `m12` is row 1, column 2.
struct Mat44 {
    static const Mat44 identity;

    Float m00, m01, m02, m03;
    Float m10, m11, m12, m13;
    Float m20, m21, m22, m23;
    Float m30, m31, m32, m33;

    /// Sixteen entries, row by row.
    template <std::same_as<Float>... Entries>
    requires(sizeof...(Entries) == 16) static constexpr Mat44 New(Entries... entries) { return {entries...}; }
    /// Scales, then rotates, then translates.
    static Mat44 New(const Float3& translation, const Quat4& rotation, const Float3& scale = Float3::one);
    static Mat44 NewTranslation(const Float3& translation);
    static Mat44 NewRotation(const Quat4& rotation) { return Quat4::ToRotationMatrix(rotation); }
    static Mat44 NewScale(const Float3& scale);
    /// An upright basis whose first axis is `right`, taken at its own length. The other two axes are zero when
    /// `right` is vertical.
    static Mat44 GetMatrixByBiasAndScale(const Float3& right, const Float3& scale);

    /// Counts row by row.
    Float& operator[](std::int32_t index);
    Float operator[](std::int32_t index) const;
    /// Only row * 4 + column is checked, so a column may run on into the next row.
    Float& operator()(std::int32_t row, std::int32_t colum);
    Float operator()(std::int32_t row, std::int32_t colum) const;

    void SetRow(std::int32_t index, const Float4& row);
    void SetColumn(std::int32_t index, const Float4& col);

    Mat44 Transpose() const;
    /// Inversion is not provided: this always raises.
    Mat44 Inverse() const;

    Mat44 operator*(const Mat44& rhs) const;
    Float4 operator*(const Float4& rhs) const;
    /// There is no perspective division.
    Float3 MultiplyPoint(const Float3& v) const { return *this * Float4::New(v.x, v.y, v.z, 1); }
    Float3 MultiplyVector(const Float3& v) const { return *this * Float4::New(v.x, v.y, v.z, 0); }

    friend bool operator==(const Mat44&, const Mat44&) = default;
};

inline constexpr Mat44 Mat44::identity = {
    .m00 = Float::unit, .m11 = Float::unit, .m22 = Float::unit, .m33 = Float::unit};

}  // namespace pyrrin
