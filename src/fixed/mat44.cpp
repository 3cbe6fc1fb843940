/*
 * Builds and multiplies 4 by 4 matrices on top of the vector operations. Element access goes
 * through one table of member pointers, which turns a flat index or a row and column into a field.
 * Products, transposition and the builders then work in whole rows and columns, by way of RowOf,
 * SetRow and SetColumn.
 */
#include "fixed/mat44.h"

#include "base/numeric.h"

namespace pyrrin {
namespace {

constexpr std::int32_t ORDER = 4;

// Row by row, so entry 6 is m12 (1 * 4 + 2). The indexing operators depend on this order.
constexpr std::array ENTRIES = {
    &Mat44::m00, &Mat44::m01, &Mat44::m02, &Mat44::m03, &Mat44::m10, &Mat44::m11, &Mat44::m12, &Mat44::m13,
    &Mat44::m20, &Mat44::m21, &Mat44::m22, &Mat44::m23, &Mat44::m30, &Mat44::m31, &Mat44::m32, &Mat44::m33,
};

Float Mat44::*EntryAt(std::int32_t index) {
    const auto at = static_cast<std::size_t>(index);
    if (at >= ENTRIES.size()) Raise(ErrorKind::IndexOutOfRange, "Invalid index");
    return ENTRIES[at];
}

Float Mat44::*EntryAt(std::int32_t row, std::int32_t column) {
    return EntryAt(WrapAdd(WrapMul(row, ORDER), column));
}

Float4 RowOf(const Mat44& matrix, std::int32_t row) {
    return Float4::New(matrix(row, 0), matrix(row, 1), matrix(row, 2), matrix(row, 3));
}

Float4 WithW(const Float3& v, Float w) {
    return Float4::New(v.x, v.y, v.z, w);
}

}  // namespace

Mat44 Mat44::New(const Float3& translation, const Quat4& rotation, const Float3& scale) {
    const Mat44 placed = NewTranslation(translation) * NewRotation(rotation);
    // The comparison is exact. A scale of one skips the third matrix product.
    return scale == Float3::one ? placed : placed * NewScale(scale);
}

Mat44 Mat44::NewTranslation(const Float3& translation) {
    Mat44 matrix = identity;
    matrix.SetColumn(3, WithW(translation, Float::unit));
    return matrix;
}

Mat44 Mat44::NewScale(const Float3& scale) {
    // The entries not named stay zero. m33 has to be one: in translation * scale it multiplies the
    // offset, which would vanish with a zero there.
    return {.m00 = scale.x, .m11 = scale.y, .m22 = scale.z, .m33 = Float::unit};
}

Mat44 Mat44::GetMatrixByBiasAndScale(const Float3& right, const Float3& scale) {
    // The order of the cross products keeps the axes' handedness: for `right` = (1, 0, 0) this
    // gives (0, 0, 1), and the next line (0, 1, 0).
    const Float3 forward = Float3::Cross(right, Float3::up).normalized();
    const Float3 up = Float3::Cross(forward, right).normalized();

    Mat44 matrix;
    matrix.SetColumn(0, WithW(right * scale.x, Float::zero));
    matrix.SetColumn(1, WithW(up * scale.y, Float::zero));
    matrix.SetColumn(2, WithW(forward * scale.z, Float::zero));
    matrix.SetColumn(3, Float4::New(Float::zero, Float::zero, Float::zero, Float::unit));
    return matrix;
}

Float& Mat44::operator[](std::int32_t index) {
    return this->*EntryAt(index);
}

Float Mat44::operator[](std::int32_t index) const {
    return this->*EntryAt(index);
}

Float& Mat44::operator()(std::int32_t row, std::int32_t colum) {
    return this->*EntryAt(row, colum);
}

Float Mat44::operator()(std::int32_t row, std::int32_t colum) const {
    return this->*EntryAt(row, colum);
}

void Mat44::SetRow(std::int32_t index, const Float4& row) {
    if (index < 0 || index >= ORDER) Raise(ErrorKind::IndexOutOfRange, "Mat44 set row index out of range!");
    for (std::int32_t i = 0; i < ORDER; ++i) (*this)(index, i) = row[i];
}

void Mat44::SetColumn(std::int32_t index, const Float4& col) {
    // EntryAt checks just the flat index. Without this test, column 4 would overwrite m10, m20 and
    // m30 before index 16 raised.
    if (index < 0 || index >= ORDER) Raise(ErrorKind::IndexOutOfRange, "Mat44 set column index out of range!");
    for (std::int32_t i = 0; i < ORDER; ++i) (*this)(i, index) = col[i];
}

Mat44 Mat44::Transpose() const {
    Mat44 result;
    for (std::int32_t i = 0; i < ORDER; ++i) result.SetColumn(i, RowOf(*this, i));
    return result;
}

Mat44 Mat44::Inverse() const {
    Raise(ErrorKind::NotSupported, "矩阵求逆没有实现");
}

Mat44 Mat44::operator*(const Mat44& rhs) const {
    // RowOf reads rows only, so `rhs` is transposed first to get at its columns. Column i of the
    // product is this matrix times column i of `rhs`.
    const Mat44 columns = rhs.Transpose();
    Mat44 result;
    for (std::int32_t i = 0; i < ORDER; ++i) result.SetColumn(i, *this * RowOf(columns, i));
    return result;
}

Float4 Mat44::operator*(const Float4& rhs) const {
    Float4 result;
    for (std::int32_t i = 0; i < ORDER; ++i) result[i] = Float4::Dot(RowOf(*this, i), rhs);
    return result;
}

}  // namespace pyrrin
