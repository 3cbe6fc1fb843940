#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/dbase.h"
#include "data/value_list.h"

namespace pyrrin {

/// Typed getters on a record. They read through `Dbase::Query`, so a missing key and a stored null both give the
/// default. Nothing is parsed, and a stored kind other than the getter's own raises an invalid-cast error unless the
/// getter names it.
struct DbaseExtension {
    using Key = std::string_view;
    using Text = std::optional<std::string>;

    /// The key is the decimal text of `idx`.
    static Value Query(const Dbase& dbase, std::int32_t idx);

    /// Both take int32 and int64; an int64 is cut to its low 32 bits where needed. Null raises.
    static std::int32_t Convert2Int(const Value& v);
    static std::int64_t Convert2Int64(const Value& v);

    /// These five convert as Convert2Int and Convert2Int64 do. The "safe" ones raise like the others.
    static std::int32_t QueryInt(const Dbase& dbase, Key idx, std::int32_t df = 0);
    static std::int32_t SafeQueryInt(const Dbase& dbase, Key idx) { return QueryInt(dbase, idx); }
    static std::int64_t QueryLong(const Dbase& dbase, Key idx, std::int64_t df = 0);
    static std::int64_t QueryInt64(const Dbase& dbase, Key idx) { return QueryLong(dbase, idx); }
    static std::int64_t SafeQueryLong(const Dbase& dbase, Key idx) { return QueryLong(dbase, idx); }

    static std::int32_t UncheckQueryInt(const Dbase& dbase, Key idx, std::int32_t df = 0) {
        return dbase[idx].AsOr(df);
    }
    static std::int16_t QueryShort(const Dbase& dbase, Key idx) { return dbase[idx].AsOr<std::int16_t>(); }
    static std::uint16_t QueryUshort(const Dbase& dbase, Key idx) { return dbase[idx].AsOr<std::uint16_t>(); }
    static std::uint32_t QueryUint(const Dbase& dbase, Key idx) { return dbase[idx].AsOr<std::uint32_t>(); }
    static double QueryDouble(const Dbase& dbase, Key idx, double df = 0) { return dbase[idx].AsOr(df); }
    static char16_t QueryChar(const Dbase& dbase, Key idx) { return dbase[idx].AsOr<char16_t>(); }
    static bool QueryBoolean(const Dbase& dbase, Key idx, bool df = false) { return dbase[idx].AsOr(df); }

    /// Also takes uint32, and the bit pattern of an int64 or a sign-extended int32.
    static std::uint64_t QueryUInt64(const Dbase& dbase, Key idx);
    /// Also takes int32 and double.
    static float QueryFloat(const Dbase& dbase, Key idx, float df = 0);
    /// Also takes int32, as a whole number.
    static Float QueryFixedFloat(const Dbase& dbase, Key key);

    static Text QueryString(const Dbase& dbase, Key idx) { return dbase[idx].As<Text>(); }
    /// Reads the record's own entries rather than Query, and a stored null stays null.
    static Text QueryString(const Dbase& dbase, Key idx, Text defaultValue);
    /// Every failure gives null, a null record included.
    static Text SafeQueryString(const Dbase* args, Key key);

    /// A stored StringDict gives a new record with its entries, which is not stored.
    static DbasePtr QueryDbase(const Dbase& dbase, Key idx);
    /// Stores a new record where QueryDbase would give null.
    static DbasePtr QueryOrNewDbase(Dbase& dbase, Key idx);

    /// Each gives the stored object itself when it has the right shape and element kind. Any other array or list is
    /// copied, provided that every element is of exactly the wanted kind.
    static ValueListPtr QueryIntArray(const Dbase& dbase, Key idx) { return QueryArray(dbase, idx, ValueKind::Int32); }
    static ValueListPtr QueryLongArray(const Dbase& dbase, Key idx) { return QueryArray(dbase, idx, ValueKind::Int64); }
    static ValueListPtr QueryFloatArray(const Dbase& dbase, Key idx) {
        return QueryArray(dbase, idx, ValueKind::Single);
    }
    static ValueListPtr QueryFixedFloatArray(const Dbase& dbase, Key idx) {
        return QueryArray(dbase, idx, ValueKind::Fixed);
    }
    static ValueListPtr QueryDoubleArray(const Dbase& dbase, Key idx) {
        return QueryArray(dbase, idx, ValueKind::Double);
    }
    static ValueListPtr QueryCharArray(const Dbase& dbase, Key idx) { return QueryArray(dbase, idx, ValueKind::Char); }
    static ValueListPtr QueryBooleanArray(const Dbase& dbase, Key idx) {
        return QueryArray(dbase, idx, ValueKind::Bool);
    }
    static ValueListPtr QueryStringArray(const Dbase& dbase, Key idx) {
        return QueryArray(dbase, idx, ValueKind::String);
    }
    static ValueListPtr QueryDbaseArray(const Dbase& dbase, Key idx) {
        return QueryArray(dbase, idx, ValueKind::Record);
    }
    static ValueListPtr QueryIntList(const Dbase& dbase, Key idx) { return QueryList(dbase, idx, ValueKind::Int32); }
    static ValueListPtr QueryLongList(const Dbase& dbase, Key idx) { return QueryList(dbase, idx, ValueKind::Int64); }
    static ValueListPtr QueryFloatList(const Dbase& dbase, Key idx) { return QueryList(dbase, idx, ValueKind::Single); }
    static ValueListPtr QueryDoubleList(const Dbase& dbase, Key idx) {
        return QueryList(dbase, idx, ValueKind::Double);
    }
    static ValueListPtr QueryCharList(const Dbase& dbase, Key idx) { return QueryList(dbase, idx, ValueKind::Char); }
    static ValueListPtr QueryBooleanList(const Dbase& dbase, Key idx) { return QueryList(dbase, idx, ValueKind::Bool); }
    static ValueListPtr QueryStringList(const Dbase& dbase, Key idx) {
        return QueryList(dbase, idx, ValueKind::String);
    }
    static ValueListPtr QueryDbaseList(const Dbase& dbase, Key idx) { return QueryList(dbase, idx, ValueKind::Record); }

private:
    static ValueListPtr QueryArray(const Dbase& dbase, Key key, ValueKind kind);
    static ValueListPtr QueryList(const Dbase& dbase, Key key, ValueKind kind);
};

}  // namespace pyrrin
