#pragma once

#include <string>
#include <string_view>

#include "base/bytes.h"

// Every function here reads malformed UTF-8, and a lone surrogate, as U+FFFD.

namespace pyrrin {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

/// Reads the character at `position`, which must be inside the text, and steps past it.
char32_t NextCodePoint(std::string_view text, std::size_t& position);
void AppendUtf8(std::string& text, char32_t character);

bool IsValidUtf8(std::string_view text);

/// Valid text from outside bytes. A byte-order mark is kept.
std::string DecodeUtf8(ByteSpan bytes);
std::string_view SkipByteOrderMark(std::string_view text);

std::u16string ToUtf16(std::string_view text);
std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u16string_view text);
std::string ToUtf8(std::u32string_view text);
std::size_t Utf16Length(std::string_view text);

bool IsWhiteSpace(char32_t character);
bool IsUpper(char32_t character);
bool IsLetter(char32_t character);

/// A decimal digit of any script.
bool IsDigit(char32_t character);

/// A digit, or any other character that stands for a number, such as a fraction or a Roman numeral.
bool IsNumber(char32_t character);

/// One character for one, whatever the locale.
char32_t ToLower(char32_t character);
char32_t ToUpper(char32_t character);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

}  // namespace pyrrin
