/*
 * Gives a component type its construction, indexing, dot product, normalising, interpolation and
 * equality, all written once over the member pointers that its Fields() returns. A type derives
 * from the template with itself as the argument, and the base casts itself back to that type to
 * reach the components. The order in Fields() therefore sets both the argument order of New and
 * what each index means.
 */
#pragma once

#include <cstdint>

#include "base/error.h"
#include "fixed/float.h"

namespace pyrrin {

/// What the vectors and the quaternion share. `Self::Fields()` lists the components in order.
template <class Self>
struct FloatTuple {
    /// Takes one Float, int, float or double for each component.
    template <class... Components>
    static constexpr Self New(Components... components) {
        static_assert(sizeof...(Components) == Self::Fields().size());
        Self result;
        // The comma fold runs left to right, so the first argument lands in the first field.
        std::size_t index = 0;
        ((result.*Self::Fields()[index++] = ToFloat(components)), ...);
        return result;
    }

    Float& operator[](std::int32_t index) { return static_cast<Self&>(*this).*FieldAt(index); }
    Float operator[](std::int32_t index) const { return AsSelf().*FieldAt(index); }

    static Float Dot(const Self& lhs, const Self& rhs) {
        Float sum;
        for (const auto field : Self::Fields()) sum += lhs.*field * rhs.*field;
        return sum;
    }

    /// All zeros stay all zeros.
    static Self Normalize(const Self& value) { return Scaled(value, Float::unit / Float::Sqrt(Dot(value, value))); }

    static Self Lerp(const Self& from, const Self& to, Float t) {
        return Combine(from, to, [t](Float a, Float b) { return Float::Lerp(a, b, t); });
    }

    // Exact, with no tolerance: values one rounding step apart are unequal.
    friend bool operator==(const Self& lhs, const Self& rhs) {
        for (const auto field : Self::Fields()) {
            if (lhs.*field != rhs.*field) return false;
        }
        return true;
    }

protected:
    const Self& AsSelf() const { return static_cast<const Self&>(*this); }

    // `lhs` is a copy that becomes the result, so the caller's value is left alone.
    template <class Function>
    static Self Combine(Self lhs, const Self& rhs, Function function) {
        for (const auto field : Self::Fields()) lhs.*field = function(lhs.*field, rhs.*field);
        return lhs;
    }

    static Self Scaled(Self value, Float factor) {
        for (const auto field : Self::Fields()) value.*field = value.*field * factor;
        return value;
    }

private:
    static constexpr Float ToFloat(Float value) { return value; }
    static constexpr Float ToFloat(FloatOperand auto value) { return Float::New(value); }

    static auto FieldAt(std::int32_t index) {
        // A negative index becomes a huge one here, so the one comparison below rejects both ends.
        const auto at = static_cast<std::size_t>(index);
        if (at >= Self::Fields().size()) Raise(ErrorKind::IndexOutOfRange, "invalid index!");
        return Self::Fields()[at];
    }
};

}  // namespace pyrrin
