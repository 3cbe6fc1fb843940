#include "base/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "base/error.h"

namespace pyrrin {
namespace {

constexpr int DEFAULT_DECIMALS = 2;
constexpr int DEFAULT_SCIENTIFIC_DECIMALS = 6;
constexpr int MAX_PLAIN_DIGITS = 15;
constexpr int MIN_PLAIN_EXPONENT = -4;

/// A format made of one letter and an optional precision.
struct LetterFormat {
    char letter = 'G';
    bool lowerCase = false;
    std::optional<int> precision;
};

[[noreturn]] void RaiseBadFormat(std::string_view format) {
    Raise(ErrorKind::NumberFormat, "\"{}\" is not a format for this number", format);
}

/// Gives nothing for a picture.
std::optional<LetterFormat> ReadLetterFormat(std::string_view format) {
    if (format.empty()) {
        return LetterFormat{};
    }
    const char first = format.front();
    const bool lowerCase = first >= 'a' && first <= 'z';
    const bool isLetter = lowerCase || (first >= 'A' && first <= 'Z');
    const std::string_view precision = format.substr(1);
    if (!isLetter || precision.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    if (precision.size() > 2) {
        RaiseBadFormat(format);
    }
    return LetterFormat{lowerCase ? static_cast<char>(first - 'a' + 'A') : first, lowerCase,
                        TryParseNumber<std::int32_t>(precision)};
}

int DigitCount(const DecimalDigits& number) {
    return static_cast<int>(number.digits.size());
}

char DigitAt(const DecimalDigits& number, int index) {
    return index >= 0 && index < DigitCount(number) ? number.digits[static_cast<std::size_t>(index)] : '0';
}

/// Drops leading and trailing zeros. Zero ends up without digits and without a sign.
void Normalize(DecimalDigits& number) {
    const std::size_t first = number.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        number = {};
        return;
    }
    number.digits.erase(number.digits.find_last_not_of('0') + 1);
    number.digits.erase(0, first);
    number.point -= static_cast<int>(first);
}

void RoundToDigits(DecimalDigits& number, int count) {
    if (count >= DigitCount(number)) {
        return;
    }
    const bool up = DigitAt(number, count) >= '5';
    number.digits.resize(static_cast<std::size_t>(std::max(count, 0)));
    if (up) {
        number.digits.erase(number.digits.find_last_not_of('9') + 1);
        if (number.digits.empty()) {
            number.digits = "1";
            ++number.point;
        } else {
            ++number.digits.back();
        }
    }
    Normalize(number);
}

void AppendSign(std::string& out, const DecimalDigits& number) {
    if (number.negative) {
        out += '-';
    }
}

/// `place` 0 is the units, 1 the tens and so on.
void AppendWholeDigit(std::string& out, const DecimalDigits& number, int place, bool grouped) {
    out += DigitAt(number, number.point - 1 - place);
    if (grouped && place > 0 && place % 3 == 0) {
        out += ',';
    }
}

void AppendFixed(std::string& out, DecimalDigits number, int decimals, bool grouped) {
    RoundToDigits(number, number.point + decimals);
    AppendSign(out, number);
    for (int place = std::max(number.point, 1) - 1; place >= 0; --place) {
        AppendWholeDigit(out, number, place, grouped);
    }
    if (decimals > 0) {
        out += '.';
    }
    for (int i = 0; i < decimals; ++i) {
        out += DigitAt(number, number.point + i);
    }
}

void AppendPadded(std::string& out, std::uint64_t value, int base, int minDigits, bool lowerCase) {
    std::array<char, 20> buffer{};
    char* end = std::to_chars(buffer.begin(), buffer.end(), value, base).ptr;
    if (!lowerCase) {
        std::transform(buffer.data(), end, buffer.data(),
                       [](char c) { return c >= 'a' ? static_cast<char>(c - 'a' + 'A') : c; });
    }
    out.append(static_cast<std::size_t>(std::max<std::ptrdiff_t>(minDigits - (end - buffer.data()), 0)), '0');
    out.append(buffer.data(), end);
}

void AppendScientific(std::string& out, DecimalDigits number, int decimals, int exponentDigits, bool lowerCase) {
    RoundToDigits(number, decimals + 1);
    const int exponent = number.digits.empty() ? 0 : number.point - 1;
    number.point = 1;
    AppendFixed(out, std::move(number), decimals, false);
    out += lowerCase ? 'e' : 'E';
    out += exponent < 0 ? '-' : '+';
    AppendPadded(out, static_cast<std::uint64_t>(std::abs(exponent)), 10, exponentDigits, lowerCase);
}

void AppendGeneral(std::string& out, DecimalDigits number, int precision, bool lowerCase) {
    if (precision > 0) {
        RoundToDigits(number, precision);
    }
    const int count = DigitCount(number);
    const int plainDigits = precision > 0 ? precision : std::max(MAX_PLAIN_DIGITS, count);
    if (number.point > plainDigits || number.point - 1 < MIN_PLAIN_EXPONENT) {
        AppendScientific(out, std::move(number), count - 1, 2, lowerCase);
    } else {
        const int decimals = std::max(count - number.point, 0);
        AppendFixed(out, std::move(number), decimals, false);
    }
}

/// What a picture asks of the number.
struct Picture {
    int wholePlaces = 0;
    int minWholeDigits = 0;
    int maxDecimals = 0;
    int minDecimals = 0;
    int scale = 0;
    bool grouped = false;
};

Picture ReadPicture(std::string_view format) {
    Picture picture;
    bool inFraction = false;
    bool afterComma = false;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        const bool isPlace = c == '0' || c == '#';
        if (isPlace && inFraction) {
            ++picture.maxDecimals;
            picture.minDecimals = c == '0' ? picture.maxDecimals : picture.minDecimals;
        } else if (isPlace) {
            ++picture.wholePlaces;
            picture.minWholeDigits += c == '0' || picture.minWholeDigits > 0 ? 1 : 0;
            picture.grouped = afterComma;
        } else if (c == '.') {
            inFraction = true;
        } else if (c == ',') {
            afterComma = picture.wholePlaces > 0;
        } else if (c == '%') {
            picture.scale += 2;
        } else if (c == '\\') {
            ++i;
        }
    }
    return picture;
}

void AppendPicture(std::string& out, DecimalDigits number, std::string_view format) {
    constexpr std::size_t MAX_PICTURE_LENGTH = 256;
    if (format.size() > MAX_PICTURE_LENGTH) {
        RaiseBadFormat(format);
    }
    const Picture picture = ReadPicture(format);
    number.point += number.digits.empty() ? 0 : picture.scale;
    RoundToDigits(number, number.point + picture.maxDecimals);
    const int decimals = std::max(DigitCount(number) - number.point, picture.minDecimals);

    // The first place of the picture also takes every digit that has no place of its own.
    int wholeDigitsLeft = std::max(number.point, picture.minWholeDigits);
    const auto appendWholeDownTo = [&](int place) {
        while (wholeDigitsLeft > place) {
            AppendWholeDigit(out, number, --wholeDigitsLeft, picture.grouped);
        }
    };
    int placesLeft = picture.wholePlaces;
    int decimalsWritten = 0;
    bool inFraction = false;
    AppendSign(out, number);
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '0' || c == '#') {
            if (!inFraction) {
                appendWholeDownTo(--placesLeft);
            } else if (decimalsWritten < decimals) {
                out += DigitAt(number, number.point + decimalsWritten++);
            }
        } else if (c == '.') {
            appendWholeDownTo(0);
            if (!inFraction && decimals > 0) {
                out += '.';
            }
            inFraction = true;
        } else if (c == '\\') {
            out += format.substr(++i, 1);
        } else if (c != ',') {
            out += c;
        }
    }
}

template <typename T>
void AppendFloating(std::string& out, T value, std::string_view format) {
    if (!std::isfinite(value)) {
        out += std::isnan(value) ? "NaN" : value < 0 ? "-Infinity" : "Infinity";
        return;
    }
    // Rounding starts from the shortest digits, so 2.675 rounds as it is written and not as it is stored.
    std::array<char, 32> buffer{};
    char* end = std::to_chars(buffer.begin(), buffer.end(), std::abs(value), std::chars_format::scientific).ptr;
    char* exponent = std::find(buffer.data(), end, 'e');
    const int point = ParseNumber<std::int32_t>({exponent + 1, end}) + 1;
    AppendNumber(out, DecimalDigits{value < 0, {buffer.data(), std::remove(buffer.data(), exponent, '.')}, point},
                 format);
}

}  // namespace

void AppendNumber(std::string& out, DecimalDigits number, std::string_view format) {
    Normalize(number);
    const std::optional<LetterFormat> parsed = ReadLetterFormat(format);
    if (!parsed) {
        AppendPicture(out, std::move(number), format);
        return;
    }
    const auto [letter, lowerCase, precision] = *parsed;
    switch (letter) {
    case 'G':
    case 'R': AppendGeneral(out, std::move(number), letter == 'G' ? precision.value_or(0) : 0, lowerCase); break;
    case 'F':
    case 'N': AppendFixed(out, std::move(number), precision.value_or(DEFAULT_DECIMALS), letter == 'N'); break;
    case 'P':
        number.point += number.digits.empty() ? 0 : 2;
        AppendFixed(out, std::move(number), precision.value_or(DEFAULT_DECIMALS), true);
        out += '%';
        break;
    case 'E':
        AppendScientific(out, std::move(number), precision.value_or(DEFAULT_SCIENTIFIC_DECIMALS), 3, lowerCase);
        break;
    default: RaiseBadFormat(format);
    }
}

void AppendNumber(std::string& out, double value, std::string_view format) {
    AppendFloating(out, value, format);
}

void AppendNumber(std::string& out, float value, std::string_view format) {
    AppendFloating(out, value, format);
}

void detail::AppendInteger(std::string& out, bool negative, std::uint64_t magnitude, std::uint64_t bits,
                           std::string_view format) {
    const std::optional<LetterFormat> parsed = ReadLetterFormat(format);
    if (parsed && parsed->letter == 'X') {
        AppendPadded(out, bits, 16, parsed->precision.value_or(0), parsed->lowerCase);
    } else if (parsed && (parsed->letter == 'D' || (parsed->letter == 'G' && !parsed->precision))) {
        out += negative ? "-" : "";
        AppendPadded(out, magnitude, 10, parsed->precision.value_or(0), true);
    } else {
        DecimalDigits number{negative, std::to_string(magnitude), 0};
        number.point = DigitCount(number);
        AppendNumber(out, std::move(number), format);
    }
}

}  // namespace pyrrin
