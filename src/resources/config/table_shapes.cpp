#include "resources/config/table_shapes.h"

#include <algorithm>
#include <unordered_set>

#include "data/dbase_extension.h"

namespace pyrrin {
namespace {

using Field = TableShapes::Field;

template <class Dict>
ValueList ValuesOf(const Dict& dictionary) {
    std::vector<Value> values;
    values.reserve(static_cast<std::size_t>(dictionary.Count()));
    for (const auto& entry : dictionary) values.push_back(entry.value);
    return ValueList(ValueList::Shape::List, ValueKind::Any, std::move(values));
}

template <class Dict>
void Merge(Dict& target, const Dict* source) {
    if (!source) return;
    for (const auto& entry : *source) target.Add(entry.key, entry.value);
}

template <class Dict, class Key>
std::shared_ptr<Dict> KeyedBy(const ValueList* rows, Field key) {
    if (!rows) return nullptr;
    auto keyed = std::make_shared<Dict>();
    keyed->Reserve(rows->Count());
    for (const Value& row : *rows) keyed->Add(row.RecordRef().At(key).As<Key>(), row);
    return keyed;
}

/// Appends slots 0 to `last`, with each row in the slot that its field names.
void AppendDense(const ValueList& rows, Field field, std::int32_t last, ValueList& results) {
    CheckIndex(last, TableShapes::MAX_INDEX + 1);
    std::vector<Value> slots(static_cast<std::size_t>(last) + 1);
    for (const Value& row : rows) slots[CheckIndex(TableShapes::QueryInt(row.RecordRef(), field), slots.size())] = row;
    for (Value& slot : slots) results.Add(std::move(slot));
}

ValueListPtr ColumnOf(const ValueList& rows, Field field) {
    ValueListPtr column = ValueList::NewList(ValueKind::Int32);
    for (const Value& row : rows) column->Add(DbaseExtension::QueryInt(row.RecordRef(), field));
    return column;
}

}  // namespace

std::int32_t TableShapes::QueryInt(const Dbase& row, Field field, std::int32_t fallback) {
    return DbaseExtension::UncheckQueryInt(row, field, fallback);
}

SharedString TableShapes::QueryKeyText(const Dbase& row, Field field) {
    return row.At(field).As<SharedString>();
}

IntDict& TableShapes::IntLevel(IntDict& parent, std::int32_t key) {
    if (!parent.ContainsKey(key)) parent.Add(key, std::make_shared<IntDict>());
    return parent.Find(key)->IntDictRef();
}

ValueList& TableShapes::ListLevel(IntDict& parent, std::int32_t key, ValueKind elements) {
    if (!parent.ContainsKey(key)) parent.Add(key, ValueList::NewList(elements));
    return parent.Find(key)->ListRef();
}

void TableShapes::MergeStringDictionay(StringDict& target, const StringDict* source) {
    Merge(target, source);
}

void TableShapes::MergeIntDictionay(IntDict& target, const IntDict* source) {
    Merge(target, source);
}

std::int32_t TableShapes::MaxKey(const ValueList& rows, Field field) {
    std::int32_t largest = -1;
    for (const Value& row : rows) largest = std::max(largest, QueryInt(row.RecordRef(), field));
    return largest;
}

std::int32_t TableShapes::MaxKey(const IntDict& dictionary) {
    std::int32_t largest = -1;
    for (const auto& entry : dictionary) largest = std::max(largest, entry.key);
    return largest;
}

IntDictPtr TableShapes::GroupBy(const ValueList& rows, Field field) {
    auto groups = std::make_shared<IntDict>();
    for (const Value& row : rows) ListLevel(*groups, QueryInt(row.RecordRef(), field)).Add(row);
    return groups;
}

IntDictPtr TableShapes::GroupBy(const IntDict& rows, Field field) {
    return GroupBy(ValuesOf(rows), field);
}

StringDictPtr TableShapes::GroupByString(const ValueList& rows, Field field) {
    auto groups = std::make_shared<StringDict>();
    for (const Value& row : rows) {
        const SharedString key = QueryKeyText(row.RecordRef(), field);
        if (!groups->ContainsKey(key)) groups->Add(key, ValueList::NewList(ValueKind::Record));
        groups->Find(key)->ListRef().Add(row);
    }
    return groups;
}

IntDictPtr TableShapes::GroupBy(const ValueList& rows, Field first, Field second) {
    auto groups = std::make_shared<IntDict>();
    for (const Value& row : rows) {
        IntDict& inner = IntLevel(*groups, QueryInt(row.RecordRef(), first));
        ListLevel(inner, QueryInt(row.RecordRef(), second)).Add(row);
    }
    return groups;
}

IntDictPtr TableShapes::GroupBy(const IntDict& rows, Field first, Field second) {
    auto groups = std::make_shared<IntDict>();
    for (const auto& [key, row] : rows) {
        IntLevel(*groups, QueryInt(row.RecordRef(), first)).Add(QueryInt(row.RecordRef(), second), row);
    }
    return groups;
}

std::int32_t TableShapes::OrderBy(const ValueList& rows, Field field, ValueList& results) {
    const std::int32_t last = MaxKey(rows, field);
    if (last >= 0) AppendDense(rows, field, last, results);
    return last;
}

std::int32_t TableShapes::OrderBy(const StringDict& rows, Field field, ValueList& results) {
    return OrderBy(ValuesOf(rows), field, results);
}

std::int32_t TableShapes::OrderBy(const IntDict& rows, Field field, ValueList& results) {
    return OrderBy(ValuesOf(rows), field, results);
}

std::int32_t TableShapes::OrderBy(const IntDict& rows, Field field, IntDict* target, IntDict* relations) {
    std::int32_t largest = 0;
    // Each entry is copied, since a target may be the very dictionary that holds it.
    for (IntDict::Entry entry : rows) {
        const std::int32_t number = QueryInt(entry.value.RecordRef(), field);
        if (target) target->Set(number, std::move(entry.value));
        if (relations) relations->Set(number, entry.key);
        largest = std::max(largest, number);
    }
    return largest;
}

ValueListPtr TableShapes::Select(const IntDict& rows, Field field, std::span<const std::int32_t> values) {
    const std::unordered_set<std::int32_t> wanted(values.begin(), values.end());
    ValueListPtr selected = ValueList::NewList(ValueKind::Record);
    for (const auto& [key, row] : rows) {
        if (wanted.contains(QueryInt(row.RecordRef(), field))) selected->Add(row);
    }
    return selected;
}

ValueListPtr TableShapes::QueryIndexFromDict(const IntDict& rows, Field field) {
    return ColumnOf(ValuesOf(rows), field);
}

ValueListPtr TableShapes::QueryIndexFromDict(const StringDict& rows, Field field) {
    return ColumnOf(ValuesOf(rows), field);
}

IntDictPtr TableShapes::Convert2IntDictDbase(const ValueList* rows, Field key) {
    return KeyedBy<IntDict, std::int32_t>(rows, key);
}

StringDictPtr TableShapes::Convert2StringDictDbase(const ValueList* rows, Field key) {
    return KeyedBy<StringDict, SharedString>(rows, key);
}

ValueListPtr TableShapes::ConvertCollectionToList(const Value& collection) {
    switch (collection.Kind()) {
    case ValueKind::IntDict: return std::make_shared<ValueList>(ValuesOf(collection.IntDictRef()));
    case ValueKind::StringDict: return std::make_shared<ValueList>(ValuesOf(collection.StringDictRef()));
    case ValueKind::Record: return std::make_shared<ValueList>(ValuesOf(collection.RecordRef()));
    default: return ValueList::ListOf(collection.ListRef().ElementKind(), collection.ListRef().ToVector());
    }
}

DbasePtr TableShapes::ProcessIntMapForXXXXX(const ValueList& rows, IntDict& cfgs, IntDict& type2Key,
                                            IntDict& type2Value, Field primary, Field secondary, ValueList* datasAsNO,
                                            bool isNOSupport, bool statMaxKey, IntDict* obj) {
    std::int32_t maxLevel = 0;
    for (const Value& row : rows) {
        const std::int32_t key = QueryInt(row.RecordRef(), primary);
        const std::int32_t type = QueryInt(row.RecordRef(), secondary);
        cfgs.Add(key, row);
        ListLevel(type2Key, type, ValueKind::Int32).Add(key);
        ListLevel(type2Value, type).Add(row);
        if ((statMaxKey || primary == "level") && key > maxLevel) {
            maxLevel = key;
        } else if (secondary == "level") {
            maxLevel = std::max(maxLevel, type);
        }
    }

    std::int32_t maxNO = 0;
    if (isNOSupport) {
        IntDict& keysByNO = Require(obj, "obj");
        const ValueList filed = ValuesOf(cfgs);
        maxNO = std::max(0, MaxKey(filed, "NO"));
        AppendDense(filed, "NO", maxNO, Require(datasAsNO, "datasAsNO"));
        for (const Value& row : filed)
            keysByNO.Set(QueryInt(row.RecordRef(), "NO"), QueryInt(row.RecordRef(), primary));
    }
    return Dbase::New({{"maxNO", maxNO}, {"maxLevel", maxLevel}});
}

void TableShapes::RecordLastLayer(const IntDict& rows, Field field) {
    std::int32_t lastLayer = 0;
    for (std::int32_t key = 1; key <= rows.Count(); ++key) {
        const Value row = rows.Get(key);
        row.RecordRef().Set("last_layer", lastLayer);
        if (const std::int32_t layer = QueryInt(row.RecordRef(), field)) lastLayer = layer;
    }
}

}  // namespace pyrrin
