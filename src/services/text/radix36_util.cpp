#include "services/text/radix36_util.h"

#include "base/error.h"
#include "base/unicode.h"

namespace pyrrin {
namespace {

std::string Write(std::int64_t value, std::string_view alphabet) {
    if (value < 0) return {};
    const std::int64_t base = std::ssize(alphabet);
    std::string text;
    do {
        text.insert(text.begin(), alphabet[value % base]);
        value /= base;
    } while (value > 0);
    return text;
}

std::int64_t Read(std::string_view text, std::string_view alphabet, ErrorKind strangerError) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t digit = alphabet.find(text[i]);
        if (digit == std::string_view::npos) {
            std::string stranger;
            AppendUtf8(stranger, NextCodePoint(text, i));
            Raise(strangerError, "存在不合法字符:{}", stranger);
        }
        value = value * alphabet.size() + digit;
    }
    return static_cast<std::int64_t>(value);
}

}  // namespace

std::string Radix36Util::ConvertTo36(std::int64_t val) {
    return Write(val, X36);
}

std::int64_t Radix36Util::ConvertTo10(std::string_view text) {
    return Read(text, X36, ErrorKind::General);
}

std::string Radix36Util::ConvertTo32(std::int64_t val) {
    return Write(val, X32);
}

std::int64_t Radix36Util::Convert32To10(std::string_view text) {
    return Read(text, X32, ErrorKind::KeyNotFound);
}

int Radix36Util::ChangeDec(std::uint8_t ch) {
    if (ch >= 'A' && ch <= 'Z') return ch - 'A' + 10;
    if (ch >= 'a' && ch <= 'z') return ch - 'a' + 10;
    return ch - '0';
}

}  // namespace pyrrin
