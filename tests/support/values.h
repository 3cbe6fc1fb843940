#pragma once

#include <string>

#include "base/bytes.h"
#include "base/text.h"
#include "data/dbase.h"
#include "data/value_list.h"

namespace pyrrin::test {

/// Hex("0A ff") is those two bytes.
inline Bytes Hex(std::string_view pairs) {
    Bytes bytes;
    for (const std::string_view pair : Split(pairs, " ", EmptyPieces::Drop)) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(pair), nullptr, 16)));
    }
    return bytes;
}

/// The content and the kinds of a value all the way down, without the help of any codec:
/// `Dbase{id=int32:7 name='abc' tags=string[]{'a' null}}`.
inline std::string Dump(const Value& value) {
    std::string items;
    const auto addEntries = [&items](const auto& entries) {
        for (const auto& [key, member] : entries) items += Value(key).ToString() + "=" + Dump(member) + " ";
    };
    switch (value.Kind()) {
    case ValueKind::Null: return "null";
    case ValueKind::String: return "'" + value.ToString() + "'";
    case ValueKind::Record: addEntries(value.RecordRef()); break;
    case ValueKind::StringDict: addEntries(value.StringDictRef()); break;
    case ValueKind::IntDict: addEntries(value.IntDictRef()); break;
    case ValueKind::Array:
    case ValueKind::List:
        for (const Value& element : value.ListRef()) items += Dump(element) + " ";
        break;
    default: return value.TypeName() + ":" + value.ToString();
    }
    return value.TypeName() + "{" + std::string(TrimEnd(items)) + "}";
}

/// `levels` records, each but the last holding the next under "a".
inline DbasePtr NestedRecords(int levels) {
    DbasePtr record = Dbase::New();
    while (--levels > 0) record = Dbase::New({{"a", record}});
    return record;
}

struct UnknownObject : OpaqueObject {
    std::string TypeName() const override { return "UnknownObject"; }
};

}  // namespace pyrrin::test
