#include "base/format.h"

#include <cstdlib>

#include "base/error.h"
#include "base/unicode.h"

namespace pyrrin {
namespace {

[[noreturn]] void RaiseMalformed(std::string_view format, std::string_view reason) {
    Raise(ErrorKind::NumberFormat, "{} in the format text \"{}\"", reason, format);
}

/// Cuts `text` at the first `separator` and gives what followed it.
std::optional<std::string_view> SplitOff(std::string_view& text, char separator) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view tail = text.substr(at + 1);
    text = text.substr(0, at);
    return tail;
}

void AppendPlaceholder(std::string& out, std::string_view format, std::string_view placeholder, FormatArgs args) {
    const std::string_view valueFormat = SplitOff(placeholder, ':').value_or("");
    const auto alignment = TryParseNumber<std::int32_t>(SplitOff(placeholder, ',').value_or("0"));
    const auto index = TryParseNumber<std::uint32_t>(placeholder);
    if (!index || !alignment || *alignment < -MAX_FORMAT_WIDTH || *alignment > MAX_FORMAT_WIDTH) {
        RaiseMalformed(format, "malformed placeholder");
    }
    if (*index >= args.size()) {
        RaiseMalformed(format, "placeholder without an argument");
    }

    const std::size_t start = out.size();
    args[*index].AppendTo(out, valueFormat);
    if (*alignment != 0) {
        const auto width = static_cast<std::size_t>(std::abs(*alignment));
        const std::size_t length = Utf16Length(std::string_view(out).substr(start));
        if (length < width) {
            out.insert(*alignment < 0 ? out.size() : start, width - length, ' ');
        }
    }
}

}  // namespace

void FormatArg::AppendTo(std::string& out, std::string_view format) const {
    if (append_ != nullptr) {
        append_(out, object_, format);
    }
}

std::string FormatArg::ToString() const {
    std::string text;
    AppendTo(text);
    return text;
}

void FormatArg::AppendCString(std::string& out, const void* text, std::string_view /*format*/) {
    out += static_cast<const char*>(text);
}

void FormatArg::AppendCharacter(std::string& out, char32_t character) {
    AppendUtf8(out, character);
}

std::string FormatWith(std::string_view format, FormatArgs args) {
    std::string out;
    out.reserve(format.size());
    std::string_view rest = format;
    for (std::size_t at = 0; (at = rest.find_first_of("{}")) != std::string_view::npos;) {
        const char brace = rest[at];
        out += rest.substr(0, at);
        rest.remove_prefix(at + 1);
        if (rest.starts_with(brace)) {
            out += brace;
            rest.remove_prefix(1);
            continue;
        }
        const std::size_t end = rest.find_first_of("{}");
        if (brace == '}' || end == std::string_view::npos || rest[end] == '{') {
            RaiseMalformed(format, "unmatched brace");
        }
        AppendPlaceholder(out, format, rest.substr(0, end), args);
        rest.remove_prefix(end + 1);
    }
    out += rest;
    return out;
}

}  // namespace pyrrin
