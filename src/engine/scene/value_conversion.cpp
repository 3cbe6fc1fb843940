/*
 * Turns a dynamic Value into a FieldValue by testing its kind, from null and scalars to lists and
 * records. Containers convert their elements through the same Converter, so a whole tree is copied
 * depth first, and what fits no kind goes to the caller's function.
 */
#include "engine/scene/value_conversion.h"

#include "data/dbase.h"
#include "data/dictionary.h"
#include "data/value_list.h"

namespace pyrrin::engine {
namespace {

struct Converter {
    FieldValue Convert(const Value& value) {
        if (value.IsNull()) return {};
        if (value.Is<bool>()) return {value.As<bool>()};
        // Unsigned 64-bit values can exceed the signed range, so they go on to the double below,
        // which is exact only up to 2^53.
        if (value.IsInteger() && !value.Is<std::uint64_t>()) return {value.ToInt64()};
        if (value.IsNumber()) return {value.ToDouble()};
        if (value.IsString()) return {value.As<std::string>()};
        if (value.IsArrayOrList()) return ConvertList(value.ListRef());
        if (value.IsRecord()) return ConvertRecord(value.RecordRef());
        if (value.Is<StringDictPtr>()) return ConvertRecord(value.StringDictRef());
        // Without a converter the pointer is null, so this has to come before the call.
        if (!convertOther) Raise(ErrorKind::InvalidCast, "no field takes a {}", value.TypeName());
        return convertOther(value);
    }

    FieldValue ConvertList(const ValueList& list) {
        // Lists and records share one depth counter, so a list inside a record counts as a further
        // level.
        const NestingGuard guard(depth);
        FieldValue::List items;
        for (const Value& item : list) items.push_back(Convert(item));
        return {std::move(items)};
    }

    template <class Entries>
    FieldValue ConvertRecord(const Entries& entries) {
        const NestingGuard guard(depth);
        FieldValue::Record members;
        for (const auto& entry : entries) members.push_back({entry.key.ToString(), Convert(entry.value)});
        return {std::move(members)};
    }

    FieldValue (*convertOther)(const Value&);
    int depth = 0;
};

}  // namespace

FieldValue ToFieldValue(const Value& value, FieldValue (*convertOther)(const Value&)) {
    return Converter{convertOther}.Convert(value);
}

}  // namespace pyrrin::engine
