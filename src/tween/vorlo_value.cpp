/*
 * Answers null and equality queries on whichever alternative a tween argument's variant holds, and
 * raises the wrong-type error for the header's As template.
 */
#include "tween/vorlo_value.h"

namespace pyrrin {

bool VorloValue::IsNull() const {
    const auto isNull = []<class T>(const T& held) {
        if constexpr (std::is_same_v<T, Value>) {
            return held.IsNull();
        } else if constexpr (std::is_class_v<T> && std::is_constructible_v<bool, T>) {
            // An empty handle, pointer or callback equals a default-made one; numbers, enums and
            // strings are not null.
            return held == T();
        } else {
            return std::is_same_v<T, std::monostate>;
        }
    };
    return std::visit(isNull, content_);
}

bool VorloValue::operator==(const VorloValue& other) const {
    return content_ == other.content_;
}

void VorloValue::RaiseWrongType(std::string_view key) {
    Raise(ErrorKind::InvalidCast, "the tween argument '{}' has the wrong type", key);
}

}  // namespace pyrrin
