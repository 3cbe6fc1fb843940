#include "data/value.h"

#include <array>
#include <cmath>
#include <vector>

#include "base/error.h"
#include "base/format.h"
#include "base/unicode.h"
#include "data/dbase.h"
#include "data/value_list.h"
#include "fixed/float.h"

namespace pyrrin {
namespace {

/// Scripts can chain containers without limit, and destroying such a chain by plain recursion would overflow the
/// stack. Objects below a certain depth are put aside, and the outermost release destroys them afterwards.
class ReleaseScope {
public:
    static void Release(std::shared_ptr<void> object) {
        if (!current_) {
            ReleaseScope outermost;
            current_ = &outermost;
            object.reset();
            outermost.Drain();
            current_ = nullptr;
        } else if (current_->depth_ < MAX_DEPTH) {
            ++current_->depth_;
            object.reset();
            --current_->depth_;
        } else {
            current_->postponed_.push_back(std::move(object));
        }
    }

private:
    static constexpr int MAX_DEPTH = 64;

    void Drain() {
        while (!postponed_.empty()) {
            const std::shared_ptr<void> object = std::move(postponed_.back());
            postponed_.pop_back();
        }
    }

    static inline thread_local ReleaseScope* current_ = nullptr;
    std::vector<std::shared_ptr<void>> postponed_;
    int depth_ = 0;
};

}  // namespace

std::string_view KindName(ValueKind kind) {
    static constexpr std::array<std::string_view, static_cast<std::size_t>(ValueKind::Opaque) + 1> NAMES{
        "null",   "object", "bool",       "char",    "int8",  "uint8",  "int16",        "uint16",
        "int32",  "uint32", "int64",      "uint64",  "float", "double", "Float",        "decimal",
        "string", "Dbase",  "StringDict", "IntDict", "array", "list",   "opaque object"};
    return NAMES.at(static_cast<std::size_t>(kind));
}

Value::Value(ValueListPtr list) noexcept : Value(ValueKind::Array, std::move(list)) {
    if (!IsNull() && !ListRef().IsArray()) kind_ = ValueKind::List;
}

void Value::CopyContent(const Value& other) noexcept {
    if (kind_ == ValueKind::Decimal) {
        std::construct_at(&decimal_, other.decimal_);
    } else if (kind_ == ValueKind::String) {
        std::construct_at(&text_, other.text_);
    } else {
        std::construct_at(&object_, other.object_);
    }
}

void Value::ReleaseObject() noexcept {
    ReleaseScope::Release(std::move(object_));
}

std::int64_t Value::ToInt64() const {
    switch (kind_) {
    case ValueKind::Int8: return As<std::int8_t>();
    case ValueKind::Int16: return As<std::int16_t>();
    case ValueKind::Int32: return As<std::int32_t>();
    default:
        if (!IsInteger()) RaiseWrongKind(ValueKind::Int64);
        return static_cast<std::int64_t>(bits_);
    }
}

double Value::ToDouble() const {
    switch (kind_) {
    case ValueKind::Uint64: return static_cast<double>(bits_);
    case ValueKind::Single: return As<float>();
    case ValueKind::Fixed: return As<Float>().db_value();
    case ValueKind::Decimal: return decimal_.ToDouble();
    default: return IsInteger() ? static_cast<double>(ToInt64()) : As<double>();
    }
}

std::string Value::ToString() const {
    switch (kind_) {
    case ValueKind::Null: return {};
    case ValueKind::Bool: return As<bool>() ? "True" : "False";
    case ValueKind::Char: return ToUtf8(std::u16string(1, As<char16_t>()));
    case ValueKind::Uint64: return std::to_string(bits_);
    case ValueKind::Single: return Format("{0}", As<float>());
    case ValueKind::Double: return Format("{0}", As<double>());
    case ValueKind::Fixed: return As<Float>().ToString();
    case ValueKind::Decimal: return decimal_.ToString();
    case ValueKind::String: return text_.ToString();
    case ValueKind::Record: return RecordRef().ToString();
    case ValueKind::Opaque: return Object<OpaqueObject>().ToString();
    default: return IsInteger() ? std::to_string(ToInt64()) : TypeName();
    }
}

void AppendFormatted(std::string& out, const Value& value, std::string_view format) {
    switch (format.empty() ? ValueKind::Any : value.Kind()) {
    case ValueKind::Int8: return AppendNumber(out, value.As<std::int8_t>(), format);
    case ValueKind::Int16: return AppendNumber(out, value.As<std::int16_t>(), format);
    case ValueKind::Int32: return AppendNumber(out, value.As<std::int32_t>(), format);
    case ValueKind::Uint8:
    case ValueKind::Uint16:
    case ValueKind::Uint32:
    case ValueKind::Int64: return AppendNumber(out, value.ToInt64(), format);
    case ValueKind::Uint64: return AppendNumber(out, value.As<std::uint64_t>(), format);
    case ValueKind::Single: return AppendNumber(out, value.As<float>(), format);
    case ValueKind::Double:
    case ValueKind::Decimal: return AppendNumber(out, value.ToDouble(), format);
    default: out += value.ToString();
    }
}

std::string Value::TypeName() const {
    switch (kind_) {
    case ValueKind::Array: return fmt::format("{}[]", KindName(ListRef().ElementKind()));
    case ValueKind::List: return fmt::format("List<{}>", KindName(ListRef().ElementKind()));
    case ValueKind::Opaque: return Object<OpaqueObject>().TypeName();
    default: return std::string(KindName(kind_));
    }
}

bool Value::operator==(const Value& other) const {
    if (kind_ != other.kind_) return false;
    switch (kind_) {
    case ValueKind::Single:
    case ValueKind::Double:
        return ToDouble() == other.ToDouble() || (std::isnan(ToDouble()) && std::isnan(other.ToDouble()));
    case ValueKind::Decimal: return decimal_ == other.decimal_;
    case ValueKind::String: return text_ == other.text_;
    case ValueKind::Opaque: return Object<OpaqueObject>().Equals(other.Object<OpaqueObject>());
    default: return kind_ > ValueKind::String ? object_ == other.object_ : bits_ == other.bits_;
    }
}

std::size_t Value::Hash() const {
    switch (kind_) {
    case ValueKind::Single:
    case ValueKind::Double:
    case ValueKind::Decimal: return std::isnan(ToDouble()) ? 0 : std::hash<double>()(ToDouble());
    case ValueKind::String: return text_.Hash();
    case ValueKind::Opaque: return Object<OpaqueObject>().Hash();
    default: return kind_ > ValueKind::String ? std::hash<void*>()(object_.get()) : std::hash<std::uint64_t>()(bits_);
    }
}

void Value::RaiseWrongKind(ValueKind wanted) const {
    Raise(IsNull() ? ErrorKind::NullValue : ErrorKind::InvalidCast, "cannot use {} as {}", TypeName(),
          KindName(wanted));
}

}  // namespace pyrrin
