/*
 * Keeps a record's values in a shared StringDict and builds, copies, parses and reads such
 * records. Bulk writes such as CopyDbase and SetPairs pass through the virtual Set, while the
 * TryGetValue family and CopyTo read the dictionary directly and so skip an override of Query. As
 * data_ is a shared pointer, two records can hold the same entries, and a change through one shows
 * in the other. ObjectDbase adds a second lookup, in a default record, for keys that it lacks.
 */
#include "data/dbase.h"

#include <algorithm>
#include <vector>

#include "base/error.h"
#include "data/dbase_extension.h"
#include "data/json_text.h"
#include "data/value_list.h"

namespace pyrrin {
namespace {

/// A copy is made from this rather than from the record, which may share its entries with the target.
std::vector<Dbase::Entry> Snapshot(const Dbase& db) {
    std::vector<Dbase::Entry> entries(static_cast<std::size_t>(db.Count()));
    db.CopyTo(entries, 0);
    return entries;
}

// Records are copied into plain Dbase objects, so a derived type and its defaults are not carried
// over. A record that is reached by two paths becomes two copies. Values outside the two branches
// come back as they are, and both branches pass the one depth counter down.
Value DeepCopy(const Value& value, int& depth) {
    if (value.IsRecord()) {
        const NestingGuard nesting(depth);
        auto copy = Dbase::WithRoom(value.RecordRef().Count());
        for (const auto& [key, member] : value.RecordRef()) copy->Set(key, DeepCopy(member, depth));
        return copy;
    }
    if (value.IsArrayOrList() && value.ListRef().ElementKind() == ValueKind::Record) {
        const NestingGuard nesting(depth);
        std::vector<Value> records = value.ListRef().ToVector();
        for (Value& record : records) record = DeepCopy(record, depth);
        return value.ListRef().IsArray() ? ValueList::ArrayOf(ValueKind::Record, std::move(records))
                                         : ValueList::ListOf(ValueKind::Record, std::move(records));
    }
    return value;
}

template <class T, class Convert>
bool TryRead(const StringDict& data, std::string_view key, T& ret, Convert convert) {
    const Value* value = data.Find(key);
    // A missing key resets the result, to 0 for a number. If the conversion raises, the result
    // keeps its old value.
    ret = value ? convert(*value) : T();
    return value != nullptr;
}

template <class T>
bool TryRead(const StringDict& data, std::string_view key, T& ret) {
    return TryRead(data, key, ret, [](const Value& value) { return value.As<T>(); });
}

}  // namespace

Dbase::Dbase() : data_(std::make_shared<StringDict>()) {}

Dbase::Dbase(int capacity) : data_(StringDict::WithRoom(capacity)) {}

Dbase::Dbase(PartsKey, SharedBlock& block, int capacity) : data_(StringDict::WithRoom(capacity, &block)) {}

Dbase::Dbase(bool) : data_(StringDict::IgnoringCase()) {}

Dbase::Dbase(const StringDict& hashset) : Dbase(hashset.Count()) {
    for (const auto& [key, value] : hashset) data_->Set(key, value);
}

Dbase::Dbase(const Dbase& db) : Dbase(*db.data_) {}

Dbase::Dbase(std::span<const Value> paras) : Dbase(static_cast<int>(paras.size() / 2)) {
    SetPairs(paras);
}

Dbase::~Dbase() = default;

DbasePtr Dbase::WithRoom(int capacity) {
    constexpr std::size_t PART_BYTES = SharedBlock::PartBytes<Dbase>();
    // The parts are listed in the order in which they are taken: the record, its dictionary, then
    // the room for entries. The sizes must match what the constructors take from the block.
    SharedBlock block(
        SharedBlock::SizeFor({PART_BYTES, SharedBlock::PartBytes<StringDict>()}, StringDict::RoomBytes(capacity)));
    return std::allocate_shared<Dbase>(SharedBlock::Allocator<Dbase, PART_BYTES>(block), PartsKey{}, block, capacity);
}

DbasePtr Dbase::New(std::initializer_list<Entry> entries) {
    auto db = WithRoom(static_cast<int>(entries.size()));
    for (const Entry& entry : entries) db->Add(entry);
    return db;
}

DbasePtr Dbase::RestoreJson(std::string_view json) {
    return JsonText::Deserialize<DbasePtr>(json);
}

std::string Dbase::SaveJson(const DbasePtr& db) {
    return JsonText::Serialize(db);
}

std::string Dbase::ToString() const {
    return JsonText::Serialize(data_);
}

void Dbase::ImportJson(std::string_view json) {
    // Parsing comes first, so a text that raises leaves the entries as they were.
    const DbasePtr db = RestoreJson(json);
    data_ = db ? db->data_ : std::make_shared<StringDict>();
}

// This merges: a key that the source lacks stays in the target.
void Dbase::CopyDbase(const Dbase& db) {
    for (Entry& entry : Snapshot(db)) Set(std::move(entry.key), std::move(entry.value));
}

void Dbase::DeepCopyDbase(const Dbase& db) {
    int depth = 1;
    std::vector<Entry> entries = Snapshot(db);
    // All copies are finished before the first Set, so a copy that raises leaves this record
    // unchanged.
    for (Entry& entry : entries) entry.value = DeepCopy(entry.value, depth);
    for (Entry& entry : entries) Set(std::move(entry.key), std::move(entry.value));
}

Value Dbase::Query(std::string_view key) const {
    return data_->Query(key);
}

void Dbase::Set(SharedString key, Value value) {
    data_->Set(std::move(key), std::move(value));
}

Value Dbase::At(std::string_view key) const {
    // The check looks at the record's own entries although the value comes from Query, so a key
    // that only the default record of an ObjectDbase holds raises here.
    if (!ContainsKey(key)) Raise(ErrorKind::KeyNotFound, "the key '{}' was not found", key);
    return Query(key);
}

void Dbase::SetPairs(std::span<const Value> paras) {
    // With five values, i takes 0 and 2, and the fifth is left out. Adding 1 to i, rather than
    // taking 1 from the size, keeps an empty span from wrapping around.
    for (std::size_t i = 0; i + 1 < paras.size(); i += 2)
        if (paras[i].IsString()) Set(paras[i].Text(), paras[i + 1]);
}

bool Dbase::TryGetValue(std::string_view key, Value& ret) const {
    return TryRead(*data_, key, ret);
}

bool Dbase::TryGetValueInt(std::string_view key, std::int32_t& ret) const {
    return TryRead(*data_, key, ret, DbaseExtension::Convert2Int);
}

bool Dbase::TryGetValueLong(std::string_view key, std::int64_t& ret) const {
    return TryRead(*data_, key, ret, DbaseExtension::Convert2Int64);
}

bool Dbase::TryGetValueString(std::string_view key, std::optional<std::string>& ret) const {
    return TryRead(*data_, key, ret);
}

bool Dbase::TryGetValueDbase(std::string_view key, DbasePtr& ret) const {
    return TryRead(*data_, key, ret);
}

bool Dbase::TryGetValueDouble(std::string_view key, double& ret) const {
    return TryRead(*data_, key, ret);
}

bool Dbase::TryGetValueBool(std::string_view key, bool& ret) const {
    return TryRead(*data_, key, ret);
}

void Dbase::CopyTo(std::span<Entry> target, int index) const {
    CheckRange(index, Count(), target.size());
    auto next = target.begin() + index;
    for (const Entry& entry : *data_) *next++ = entry;
}

Value ObjectDbase::Query(std::string_view key) const {
    Value value;
    // A stored null counts as present and hides the default.
    return TryGetValue(key, value) || TryGetDefaultValue(key, value) ? value : Value();
}

bool ObjectDbase::TryGetDefaultValue(std::string_view key, Value& value) const {
    value = nullptr;
    // This asks the default record's own entries, so a default of that default is not consulted.
    return !defaultData_.IsNull() && defaultData_.RecordRef().TryGetValue(key, value);
}

}  // namespace pyrrin
