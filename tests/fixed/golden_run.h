/*
 * Draws operands from a fixed number generator, passes them through the scalar, vector, rotation
 * and matrix functions, and folds the results into one 64-bit hash. The hash depends on the order
 * of the draws and of the mixing as much as on the arithmetic, so adding, removing or moving a
 * call changes it too.
 */
#pragma once

#include <cstdint>

#include "fixed/mat44.h"

namespace pyrrin::test {

/// Clients that are already out compute this. A change that moves it would split them from the new ones.
constexpr std::uint64_t GOLDEN_HASH = 0xBC97A793314C2FF5;

/// Hashes every result of a long run over small, large and extreme operands.
class GoldenRun {
public:
    // Neither field is reset, so a second call on the same object carries on and gives another
    // value; GOLDEN_HASH belongs to the first call on a new one.
    std::uint64_t Hash() {
        for (int round = 0; round < 3000; ++round) {
            Scalars();
            Geometry();
        }
        return hash_;
    }

private:
    // The low bits of such a generator repeat after short periods, so small numbers are taken from
    // the top with >> 61.
    std::uint64_t Next() { return state_ = state_ * 6364136223846793005u + 1442695040888963407u; }

    Float Operand() {
        // Written as a product because shifting a negative number is avoided; 1 << 20 is the value
        // 1.
        constexpr std::int64_t EDGES[] = {0, -1, 1 << 20, 90 << 20, -180 * (1 << 20), 10 << 20, INT64_MAX, INT64_MIN};
        constexpr int SHIFTS[] = {0, 20, 34, 36, 38, 41, 43};
        const std::uint64_t kind = Next() >> 61;
        const std::uint64_t bits = Next();
        // Kind 7 picks one of the eight edges, and 0 to 6 pick a shift. The shift keeps the sign:
        // 0 leaves the full range, 20 gives values up to about 8 million, and 43 leaves 21 bits,
        // from -1 to just under 1.
        return Float::New(kind == 7 ? EDGES[bits >> 61] : static_cast<std::int64_t>(bits) >> SHIFTS[kind]);
    }

    template <class T>
    T Tuple() {
        T tuple;
        for (const auto field : T::Fields()) tuple.*field = Operand();
        return tuple;
    }

    void Mix(Float f) {
        hash_ = (hash_ ^ static_cast<std::uint64_t>(f.internal_value)) * 1099511628211u;
        // Multiplication carries differences upwards only, so the upper half is brought back down.
        hash_ ^= hash_ >> 32;
    }
    // For a Float or a Mat44 the plain overloads win over the template, which is left with the
    // types that have Fields().
    void Mix(const Mat44& matrix) {
        for (int i = 0; i < 16; ++i) Mix(matrix[i]);
    }
    template <class T>
    void Mix(const T& tuple) {
        for (const auto field : T::Fields()) Mix(tuple.*field);
    }
    template <class... Results>
    void MixAll(const Results&... results) {
        (Mix(results), ...);
    }

    void Scalars() {
        // Declarations run from left to right, while the order in which a call evaluates its
        // arguments is open. Drawing inside the calls could change the hash from one compiler to
        // another.
        const Float a = Operand(), b = Operand(), c = Operand();
        const int terms = static_cast<int>(Next() >> 61);
        MixAll(a + b, a - b, a * b, a / b, a % b, -a, Float::New(a.db_value() * 3), Float::New(a.flt_value()));
        MixAll(Float::Sqrt(a), Float::Exp(a, terms), Float::LogE(a, terms), Float::Log(a, b), Float::Log10(a),
               Float::Pow(a, b), Float::RADS_2_DEGS(a));
        MixAll(Float::Sin(a, terms), Float::Cos(a, terms), Float::Tan(a), Float::FastSin(a, false), Float::FastTan(a),
               Float::Acos(a, terms), Float::Atan(a, terms));
        MixAll(Float::Lerp(a, b, c), Float::Floor(a), Float::Ceil(a), Float::Frac(a), Float::Clamp(a, b, c));
    }

    void Geometry() {
        const auto u = Tuple<Float3>(), v = Tuple<Float3>();
        const auto w = Tuple<Float4>();
        const auto q = Tuple<Quat4>();
        const Float t = Operand();
        const Quat4 euler = Quat4::Euler(u);
        const Mat44 placed = Mat44::New(u, q, v);
        MixAll(Float3::Cross(u, v), Float3::Project(u, v), Float3::Distance(u, v), Float3::Lerp(u, v, t), u / t,
               w.Normalized());
        MixAll(euler, Quat4::AngleAxis(t, v), q * euler, q * u, q.Normalized());
        MixAll(placed, placed * w, placed.MultiplyPoint(v), placed.MultiplyVector(v),
               placed.Transpose() * Mat44::GetMatrixByBiasAndScale(u, v));
    }

    std::uint64_t state_ = 1;
    std::uint64_t hash_ = 0;
};

}  // namespace pyrrin::test
