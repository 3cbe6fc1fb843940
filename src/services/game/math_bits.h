/*
 * Reads and writes bit fields through one 64-bit mask, and counts set bits. The typed functions
 * forward to the two templates, which handle empty fields themselves before asking for a mask.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <limits>
#include <span>

#include "base/error.h"

namespace pyrrin {

/// Bit fields of `bits` bits from bit `start` up. A field of no bits reads as 0 and changes nothing; one that leaves
/// the integer raises.
struct MathBits {
    template <class T>
    static T GetField(T source, std::int64_t start, int bits) {
        // Masking first removes the sign bits that widening a negative source brings in. A field
        // narrower than T therefore reads as unsigned: four set bits give 15, not -1.
        return bits <= 0 ? 0 : static_cast<T>((Mask<T>(start, bits) & source) >> start);
    }

    template <class T>
    static T SetField(T source, std::int64_t start, int bits, T value) {
        if (bits <= 0) return source;
        const std::uint64_t mask = Mask<T>(start, bits);
        // Bits of `value` that do not fit are cut off: writing 0x1F to the 4 bits from bit 4 of 0
        // gives 0xF0.
        return static_cast<T>((~mask & source) | (mask & static_cast<std::uint64_t>(value) << start));
    }

    static std::int64_t GetFieldLongValue(std::int64_t source, int start, int bits) {
        return GetField(source, start, bits);
    }
    static std::int64_t SetFieldLongValue(std::int64_t source, int start, int bits, std::int64_t value) {
        return SetField(source, start, bits, value);
    }
    static std::int32_t GetFieldIntValue(std::int32_t source, int start, int bits) {
        return GetField(source, start, bits);
    }
    static std::int32_t SetFieldIntValue(std::int32_t source, int start, int bits, std::int32_t value) {
        return SetField(source, start, bits, value);
    }

    static int TotalOne(std::uint64_t x) { return std::popcount(x); }

    static int GetTotalFlagBits(std::span<const std::int64_t> values) {
        unsigned total = 0;
        for (const std::int64_t value : values) total += TotalOne(value);
        return static_cast<int>(total);
    }

private:
    template <class T>
    static std::uint64_t Mask(std::int64_t start, int bits) {
        // `digits` leaves out the sign bit, hence the 1. The check comes before the shifts, which
        // are undefined from 64 up; for the same reason `bits` must be at least 1 here.
        CheckRange(start, bits, std::numeric_limits<T>::digits + 1);
        return ~std::uint64_t{0} >> (64 - bits) << start;
    }
};

}  // namespace pyrrin
