/*
 * Adds lengths, component-wise arithmetic, hashing and serialisation to the shared tuple
 * operations, and defines the three- and four-component vectors that use them. The templates loop
 * over Fields() or hand a small function to Combine, so a concrete vector supplies just its data,
 * its field list and what is special to its size. Lengths go through Dot and one square root.
 */
#pragma once

#include <array>

#include "fixed/float_tuple.h"

namespace pyrrin {

/// The arithmetic of Float3 and Float4. Every product rounds on its own.
template <class Self>
struct FloatVector : FloatTuple<Self> {
    static Float SqrMagnitude(const Self& vec) { return Self::Dot(vec, vec); }
    static Float Magnitude(const Self& vec) { return Float::Sqrt(SqrMagnitude(vec)); }
    Float sqrMagnitude() const { return SqrMagnitude(this->AsSelf()); }
    Float magnitude() const { return Magnitude(this->AsSelf()); }

    static Float Distance(const Self& src, const Self& dst) { return Magnitude(dst - src); }
    // Works per component, so the result may be neither argument: (1, 5, 0) and (3, 2, 0) give (3,
    // 5, 0).
    static Self Max(const Self& lhs, const Self& rhs) { return Self::Combine(lhs, rhs, Float::Max); }
    static Self Min(const Self& lhs, const Self& rhs) { return Self::Combine(lhs, rhs, Float::Min); }

    bool Equals(const Self& other) const { return this->AsSelf() == other; }
    // Equal vectors hash alike, as they must, but the sum ignores order: (1, 2, 0) and (2, 1, 0)
    // collide.
    std::int32_t GetHashCode() const {
        Float sum;
        for (const auto field : Self::Fields()) sum += this->AsSelf().*field;
        return sum.GetHashCode();
    }

    /// The components in order, each as Float::Serialize writes it.
    static void Serialize(const Self& vec, std::span<std::uint8_t> buf, std::int32_t& offset) {
        for (const auto field : Self::Fields()) Float::Serialize(vec.*field, buf, offset);
    }
    // Has to read in the order Serialize writes. Both follow Fields(), so reordering that list
    // makes data written earlier load into the wrong components.
    static Self Deserialize(std::span<const std::uint8_t> buf, std::int32_t& offset) {
        Self vec;
        for (const auto field : Self::Fields()) vec.*field = Float::Deserialize(buf, offset);
        return vec;
    }

    Self operator-() const { return Self{} - this->AsSelf(); }
    Self operator+(const Self& rhs) const {
        return Self::Combine(this->AsSelf(), rhs, [](Float a, Float b) { return a + b; });
    }
    Self operator-(const Self& rhs) const {
        return Self::Combine(this->AsSelf(), rhs, [](Float a, Float b) { return a - b; });
    }
    Self operator*(Float scalar) const { return Self::Scaled(this->AsSelf(), scalar); }
    friend Self operator*(Float scalar, const Self& vec) { return vec * scalar; }
    /// Multiplies by the rounded reciprocal, so (3, 6, 0) / 3 is just short of (1, 2, 0).
    Self operator/(Float scalar) const { return *this * (Float::unit / scalar); }
};

/// x is right, y up and z forward.
struct Float3 : FloatVector<Float3> {
    static constexpr std::int32_t sizeInBytes = 3 * Float::sizeInBytes;
    static const Float3 zero, one, right, left, up, down, forward, back;

    Float x, y, z;

    static constexpr auto Fields() { return std::array{&Float3::x, &Float3::y, &Float3::z}; }

    Float3 normalized() const { return Normalize(*this); }

    // The order of the arguments sets the sign: right with up gives (0, 0, 1), which is forward,
    // and up with right gives back.
    static Float3 Cross(const Float3& lhs, const Float3& rhs) {
        return New(lhs.y * rhs.z - lhs.z * rhs.y, lhs.z * rhs.x - lhs.x * rhs.z, lhs.x * rhs.y - lhs.y * rhs.x);
    }

    /// `dir` must have length 1.
    static Float3 Project(const Float3& vec, const Float3& dir) { return Dot(vec, dir) * dir; }

    std::string ToString() const { return fmt::format("x:{},y:{},z:{}", x.ToString(), y.ToString(), z.ToString()); }
};

// Here `w` is a component like the others: it counts in Dot, in the magnitude and in normalising.
struct Float4 : FloatVector<Float4> {
    static constexpr std::int32_t sizeInBytes = 4 * Float::sizeInBytes;
    static const Float4 zero;
    /// (0, 1, 0, 0), despite its name: clients compute with that.
    static const Float4 one;

    Float x, y, z, w;

    static constexpr auto Fields() { return std::array{&Float4::x, &Float4::y, &Float4::z, &Float4::w}; }

    using FloatVector::Normalize;
    // Normalises in place. Declaring this overload hides the inherited Normalize(value), which
    // Normalized() needs; the using line above brings it back.
    void Normalize() { *this = Normalized(); }
    Float4 Normalized() const { return Normalize(*this); }

    /// Drops `w`.
    operator Float3() const { return Float3::New(x, y, z); }
};

// The constants are defined out here because a constexpr object of the struct's own type needs the
// struct to be complete.
inline constexpr Float3 Float3::zero = New(0, 0, 0);
inline constexpr Float3 Float3::one = New(1, 1, 1);
inline constexpr Float3 Float3::right = New(1, 0, 0);
inline constexpr Float3 Float3::left = New(-1, 0, 0);
inline constexpr Float3 Float3::up = New(0, 1, 0);
inline constexpr Float3 Float3::down = New(0, -1, 0);
inline constexpr Float3 Float3::forward = New(0, 0, 1);
inline constexpr Float3 Float3::back = New(0, 0, -1);
inline constexpr Float4 Float4::zero = New(0, 0, 0, 0);
inline constexpr Float4 Float4::one = New(0, 1, 0, 0);

}  // namespace pyrrin
