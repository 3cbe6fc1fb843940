#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "base/bytes.h"
#include "base/file.h"
#include "data/value.h"
#include "data/value_type.h"

namespace pyrrin {

/// The binary form of configuration tables (docs/formats/fjsn.md). Doubles and `Float`s are stored as floats.
struct Fjsn {
    static constexpr std::array<std::uint8_t, 4> FourCC{'F', 'J', 'S', 'N'};

    static bool IsFjsn(ByteSpan rawBytes);

    /// Null for a null value. `enableValueCheck` leaves entries and fields out that are false or an int32, float or
    /// double zero. A body of more than `capacity` bytes raises.
    static std::optional<Bytes> BinarySerialize(const Value& jsonOb, bool enableValueCheck, int capacity);
    /// Replaces the file atomically. A null value raises.
    static void BinarySerialize(std::string_view filename, const Value& jsonOb, bool enableValueCheck, int capacity);

    /// Null without the magic, and for a document that holds something other than a dictionary.
    static DbasePtr BinaryDeserialize(ByteSpan rawBytes);
    static DbasePtr BinaryDeserialize(std::string_view filename) { return BinaryDeserialize(ReadFile(filename)); }

    /// T is any type with a ValueMapping, such as `DbasePtr` or `std::vector<DbasePtr>`. No magic and a null root give
    /// T's empty value; a root of another kind raises an invalid-cast error.
    template <class T>
    static T BinaryDeserialize(ByteSpan rawBytes) {
        return ValueMapping<T>::From(BinaryDeserialize(rawBytes, TypeOf<T>()));
    }

    template <class T>
    static T BinaryDeserialize(std::string_view filename) {
        return BinaryDeserialize<T>(ReadFile(filename));
    }

    /// Dictionaries become records and arrays keep their stored element kind, except where `type` says otherwise.
    /// The root is not checked against `type`.
    static Value BinaryDeserialize(ByteSpan rawBytes, const ValueType& type);
};

}  // namespace pyrrin
