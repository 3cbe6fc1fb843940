#include "services/text/pretty_print.h"

#include "base/format.h"
#include "base/text.h"
#include "data/dbase.h"
#include "data/value_list.h"

namespace pyrrin {
namespace {

std::string EscapeChar(char16_t c) {
    constexpr std::string_view LETTERS_FROM_BELL = "abtnvfr";
    if (c >= '\a' && c <= '\r') return fmt::format("'\\{}'", LETTERS_FROM_BELL[c - '\a']);
    if (c <= ' ') return fmt::format("'\\x{:x}'", static_cast<int>(c));
    return c == '\'' ? "'\\''" : Format("'{0}'", c);
}

class Printer {
public:
    explicit Printer(std::string& output) : output_(output) {}

    void Print(const Value& value) {
        switch (value.Kind()) {
        case ValueKind::Null: output_ += "null"; break;
        case ValueKind::Bool: output_ += value.As<bool>() ? "true" : "false"; break;
        case ValueKind::Char: output_ += EscapeChar(value.As<char16_t>()); break;
        case ValueKind::String: output_ += '"' + ReplaceAll(value.Text(), "\"", "\\\"") + '"'; break;
        case ValueKind::Array:
        case ValueKind::List: PrintSequence(value.ListRef()); break;
        case ValueKind::Record: PrintEntries(value.RecordRef()); break;
        case ValueKind::StringDict: PrintEntries(value.StringDictRef()); break;
        case ValueKind::IntDict: PrintEntries(value.IntDictRef()); break;
        default: output_ += value.ToString(); break;
        }
    }

private:
    template <class Sequence>
    void PrintSequence(const Sequence& items) {
        const NestingGuard guard(depth_);
        output_ += "{{ ";
        const char* separator = "";
        for (const Value& item : items) {
            output_ += std::exchange(separator, ", ");
            Print(item);
        }
        output_ += " }}";
    }

    template <class Entries>
    void PrintEntries(const Entries& entries) {
        output_ += "{{";
        const char* separator = "";
        for (const auto& entry : entries) {
            output_ += std::exchange(separator, ", ");
            PrintSequence(std::array<Value, 2>{entry.key, entry.value});
        }
        output_ += "}}";
    }

    std::string& output_;
    int depth_ = 0;
};

struct Formatted {
    const PrettyFormater* formater;
    const Value* value;
};

void AppendFormatted(std::string& out, const Formatted& arg, std::string_view format) {
    out += arg.formater->Format(format, *arg.value);
}

}  // namespace

void PrettyPrint::Print(std::string& output, const Value& result) {
    Printer(output).Print(result);
}

const PrettyFormater PrettyFormater::Instance{};

std::string PrettyFormater::Format(std::string_view format, const Value& arg) const {
    std::string text;
    if (format == "PrettyFormater") {
        PrettyPrint::Print(text, arg);
    } else {
        FormatArg(arg).AppendTo(text, format);
    }
    return text;
}

std::string PrettyFormater::FormatWith(std::string_view format, std::span<const Value> args) const {
    std::vector<Formatted> formatted;
    for (const Value& arg : args) formatted.push_back({this, &arg});
    return pyrrin::FormatWith(format, std::vector<FormatArg>(formatted.begin(), formatted.end()));
}

}  // namespace pyrrin
