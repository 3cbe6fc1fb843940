/*
 * Reads typed values out of records. A getter usually fetches the value through Query, converts
 * the few extra kinds that it accepts, and leaves the rest to As or AsOr. QueryString with a
 * default differs, as it reads the entries directly. The array and list getters end in Reshape,
 * which decides between the stored object and a converted copy.
 */
#include "data/dbase_extension.h"

#include "fixed/float.h"

namespace pyrrin {
namespace {

ValueListPtr Reshape(const Value& value, ValueList::Shape shape, ValueKind kind) {
    ValueListPtr list = value.As<ValueListPtr>();
    // A list that already fits is the stored object, so changes to it reach the record. The copy
    // made below is detached.
    if (!list || (list->IsArray() == (shape == ValueList::Shape::Array) && list->ElementKind() == kind)) return list;
    return std::make_shared<ValueList>(shape, kind, list->ToVector());
}

}  // namespace

Value DbaseExtension::Query(const Dbase& dbase, std::int32_t idx) {
    return dbase.Query(std::to_string(idx));
}

std::int32_t DbaseExtension::Convert2Int(const Value& v) {
    // An int64 of 4294967301, which is 2^32 + 5, gives 5.
    return v.Is<std::int64_t>() ? static_cast<std::int32_t>(v.As<std::int64_t>()) : v.As<std::int32_t>();
}

std::int64_t DbaseExtension::Convert2Int64(const Value& v) {
    return v.Is<std::int32_t>() ? v.As<std::int32_t>() : v.As<std::int64_t>();
}

std::int32_t DbaseExtension::QueryInt(const Dbase& dbase, Key idx, std::int32_t df) {
    const Value value = dbase[idx];
    return value.IsNull() ? df : Convert2Int(value);
}

std::int64_t DbaseExtension::QueryLong(const Dbase& dbase, Key idx, std::int64_t df) {
    const Value value = dbase[idx];
    return value.IsNull() ? df : Convert2Int64(value);
}

std::uint64_t DbaseExtension::QueryUInt64(const Dbase& dbase, Key idx) {
    const Value value = dbase[idx];
    if (value.Is<std::int32_t>() || value.Is<std::uint32_t>() || value.Is<std::int64_t>()) {
        // Going through int64 extends the sign: an int32 of -1 becomes 18446744073709551615.
        return static_cast<std::uint64_t>(value.ToInt64());
    }
    return value.AsOr<std::uint64_t>();
}

float DbaseExtension::QueryFloat(const Dbase& dbase, Key idx, float df) {
    const Value value = dbase[idx];
    return value.Is<std::int32_t>() || value.Is<double>() ? static_cast<float>(value.ToDouble()) : value.AsOr(df);
}

Float DbaseExtension::QueryFixedFloat(const Dbase& dbase, Key key) {
    const Value value = dbase[key];
    return value.Is<std::int32_t>() ? Float::New(value.As<std::int32_t>()) : value.AsOr(Float::zero);
}

DbaseExtension::Text DbaseExtension::QueryString(const Dbase& dbase, Key idx, Text defaultValue) {
    Text text;
    // TryGetValueString skips the defaults of an ObjectDbase, so a key held only there gives
    // defaultValue.
    return dbase.TryGetValueString(idx, text) ? text : defaultValue;
}

DbaseExtension::Text DbaseExtension::SafeQueryString(const Dbase* args, Key key) {
    try {
        // Query is virtual and an override may raise, hence its place inside the try.
        return args ? args->Query(key).TryAs<std::string>() : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

DbasePtr DbaseExtension::QueryDbase(const Dbase& dbase, Key idx) {
    const Value value = dbase[idx];
    return value.Is<StringDictPtr>() ? std::make_shared<Dbase>(value.StringDictRef()) : value.As<DbasePtr>();
}

DbasePtr DbaseExtension::QueryOrNewDbase(Dbase& dbase, Key idx) {
    DbasePtr record = QueryDbase(dbase, idx);
    // Only null leads to a new stored record. What a stored StringDict gives is detached, so
    // writes to it do not reach the outer record.
    if (!record) {
        record = Dbase::New();
        dbase.Set(idx, record);
    }
    return record;
}

ValueListPtr DbaseExtension::QueryArray(const Dbase& dbase, Key key, ValueKind kind) {
    return Reshape(dbase[key], ValueList::Shape::Array, kind);
}

ValueListPtr DbaseExtension::QueryList(const Dbase& dbase, Key key, ValueKind kind) {
    return Reshape(dbase[key], ValueList::Shape::List, kind);
}

}  // namespace pyrrin
