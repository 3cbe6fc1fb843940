#pragma once

#include <cstdint>
#include <string>

namespace pyrrin {

/// A 128-bit decimal number: a sign, up to 96 bits of digits, and up to 28 places behind the point.
class Decimal {
public:
    constexpr Decimal() = default;

    /// `digits` / 10^`places`. Raises unless `places` is between 0 and 28.
    explicit Decimal(std::int64_t digits, int places = 0);

    /// Keeps 15 significant digits. NaN, infinities and magnitudes from 2^96 up raise an overflow error.
    static Decimal FromDouble(double value);

    /// The nearest double.
    double ToDouble() const;

    /// How many digits lie between the first and the last that are not zero, both included.
    int SignificantDigits() const;

    /// Plain notation, without trailing zeros behind the point.
    std::string ToString() const;

    friend bool operator==(const Decimal&, const Decimal&) = default;

private:
    // Trailing zeros behind the point are never stored, so equal numbers have equal fields.
    std::uint64_t low_ = 0;
    std::uint32_t high_ = 0;
    std::uint8_t places_ = 0;
    bool negative_ = false;
};

}  // namespace pyrrin
