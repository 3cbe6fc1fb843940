#include "services/text/properties.h"

#include <charconv>

#include "base/number_text.h"
#include "base/numeric.h"
#include "base/text.h"
#include "base/text_encoding.h"
#include "base/unicode.h"
#include "platform/command_line.h"

namespace pyrrin {
namespace {

bool IsBlank(char16_t c) {
    return c == ' ' || c == '\t' || c == '\f';
}

bool IsAssignment(char16_t c) {
    return c == '=' || c == ':';
}

std::size_t FindKeyEnd(std::u16string_view line) {
    bool escaped = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (!escaped && (IsBlank(line[i]) || IsAssignment(line[i]))) return i;
        escaped = !escaped && line[i] == '\\';
    }
    return line.size();
}

std::size_t FindValueStart(std::u16string_view line, std::size_t keyEnd) {
    bool assigned = false;
    std::size_t i = keyEnd;
    for (; i < line.size(); ++i) {
        if (IsBlank(line[i])) continue;
        if (assigned || !IsAssignment(line[i])) break;
        assigned = true;
    }
    return i;
}

char16_t ParseCodeUnit(std::u16string_view digits) {
    const std::string hex = ToUtf8(digits);
    std::uint16_t unit = 0;
    if (std::from_chars(hex.data(), hex.data() + hex.size(), unit, 16).ptr != hex.data() + hex.size()) {
        Raise(ErrorKind::InvalidArgument, "Malformed \\uxxxx encoding.");
    }
    return unit;
}

// Works in 16-bit units so that two escapes can spell one surrogate pair.
std::string LoadConvert(std::u16string_view line, std::size_t begin, std::size_t end) {
    std::u16string result;
    const auto take = [&](std::size_t count) {
        if (count > line.size() - begin) Raise(ErrorKind::IndexOutOfRange, "an escape is cut short by the line's end");
        return line.substr(std::exchange(begin, begin + count), count);
    };
    while (begin < end) {
        if (const char16_t c = take(1)[0]; c != '\\') {
            result += c;
            continue;
        }
        switch (const char16_t escape = take(1)[0]) {
        case 't': result += '\t'; break;
        case 'n': result += '\n'; break;
        case 'r': result += '\r'; break;
        case 'f': result += '\f'; break;
        case 'u': result += ParseCodeUnit(take(4)); break;
        default: result += escape;
        }
    }
    return ToUtf8(result);
}

}  // namespace

void Properties::LoadProperties(const Properties* prop) {
    if (!prop) return;
    for (const auto& [key, value] : prop->Snapshot()) SetProperty(key, value.As<Text>());
}

void Properties::ImportDbase(const Dbase* db) {
    if (!db) return;
    for (const auto& [key, value] : *db) {
        if (value.IsNull()) Raise(ErrorKind::NullValue, "the field {} is null", key.View());
        SetProperty(key, value.ToString());
    }
}

void Properties::ImportDbase2(const Dbase* db) {
    if (!db) return;
    for (const auto& [key, value] : *db) {
        if (value.IsString()) SetProperty(key, value.ToString());
    }
}

void Properties::LoadFromText(std::string_view text) {
    for (const std::string_view rawLine : SplitLines(text)) {
        const std::u16string line = ToUtf16(Trim(rawLine));
        if (line.empty() || line[0] == '#') continue;
        const std::size_t keyEnd = FindKeyEnd(line);
        SetProperty(LoadConvert(line, 0, keyEnd), LoadConvert(line, FindValueStart(line, keyEnd), line.size()));
    }
}

void Properties::LoadFromText(ByteSpan bytes) {
    LoadFromText(DecodeText(bytes));
}

void Properties::LoadFromCommandLine(const CommandLineparser& parser) {
    LoadArguments(CommandLine::I().arguments, parser);
}

void Properties::LoadFromCommandLine(std::string_view commandLine, const CommandLineparser& parser) {
    const auto args = Split(commandLine, " ", EmptyPieces::Drop);
    LoadArguments(std::vector<std::string>(args.begin(), args.end()), parser);
}

void Properties::LoadArguments(std::span<const std::string> args, const CommandLineparser& parser) {
    for (int i = 0; i < std::ssize(args); ++i) {
        if (args[i] == "-D" && i + 1 < std::ssize(args)) {
            // "-D key=value", the form that option parsers take as well.
            ParseDefineProperty(args[i] + args[i + 1]);
            ++i;
        } else if (args[i].starts_with("-D")) {
            ParseDefineProperty(args[i]);
        } else if (parser) {
            // A parser that stepped back would be given the same argument for ever.
            int last = i;
            parser(args, last);
            i = Clamp(last, i, static_cast<int>(args.size()));
        }
    }
}

void Properties::ParseDefineProperty(std::string_view arg) {
    const std::string_view definition = arg.substr(2);
    const std::size_t equals = definition.find('=');
    if (equals == std::string_view::npos || equals == 0 || equals + 1 == definition.size()) {
        Raise(ErrorKind::NumberFormat, "{}格式错误，-D必须是key=value的格式", arg);
    }
    SetProperty(definition.substr(0, equals), std::string(definition.substr(equals + 1)));
}

Properties::Text Properties::SetProperty(std::string_view key, const Text& value) {
    const std::lock_guard lock(mutex_);
    Text previous = props_->Query(key).As<Text>();
    props_->Set(key, value);
    return previous;
}

Properties::Text Properties::GetProperty(std::string_view key, Text defaultValue) const {
    const std::lock_guard lock(mutex_);
    return props_->Query(key).AsOr(std::move(defaultValue));
}

bool Properties::Contains(std::string_view key) const {
    const std::lock_guard lock(mutex_);
    return props_->ContainsKey(key);
}

StringDict Properties::Snapshot() const {
    const std::lock_guard lock(mutex_);
    return *props_;
}

std::int32_t Properties::GetPropertyInt(std::string_view key, std::int32_t defaultValue) const {
    const Text text = GetProperty(key);
    return text ? ParseNumber<std::int32_t>(*text) : defaultValue;
}

bool Properties::GetPropertyBoolean(std::string_view key, bool defaultValue) const {
    const Text text = GetProperty(key);
    return text ? ParseBool(*text) : defaultValue;
}

}  // namespace pyrrin
