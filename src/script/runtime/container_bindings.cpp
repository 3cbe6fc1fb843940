#include <algorithm>

#include "base/ordered_map.h"
#include "script/runtime/builtins.h"
#include "script/runtime/values.h"

namespace pyrrin::script {
namespace {

/// Walks over the keys that were there at the start, so that the loop may change the dictionary.
template <class Dictionary>
auto PairsOf(std::shared_ptr<Dictionary> dictionary) {
    using Key = decltype(Dictionary::Entry::key);
    std::vector<Key> keys;
    for (const auto& entry : Require(dictionary, "dictionary")) keys.push_back(entry.key);
    return Iterator<Key, Value>(
        [dictionary, keys = std::move(keys), next = std::size_t{0}]() mutable -> std::optional<std::pair<Key, Value>> {
            while (next < keys.size()) {
                const Key& key = keys[next++];
                if (const Value* value = dictionary->Find(key)) return std::pair(key, *value);
            }
            return std::nullopt;
        });
}

template <class Dictionary, auto HALF>
auto HalfOf(const Dictionary& dictionary) {
    std::vector<std::remove_cvref_t<decltype(std::declval<typename Dictionary::Entry>().*HALF)>> half;
    for (const auto& entry : dictionary) half.push_back(entry.*HALF);
    return half;
}

template <class Container, ValueKind KIND, class Key>
std::shared_ptr<Container> FromTable(Slot<OrderedMap<Key, Value>> table) {
    return ReadAs(table.lua, table.index, {KIND}).template As<std::shared_ptr<Container>>();
}

/// What records and dictionaries have in common.
template <class Container, class Key, class KeyView>
void BindEntries(ClassBinder<Container>& binder) {
    using Entry = typename Container::Entry;
    const auto set = [](Container& self, Key key, Value value) { self.Set(std::move(key), std::move(value)); };
    const auto count = [](const Container& self) { return self.Count(); };
    // clang-format off
    binder.Indexer([](const Container& self, KeyView key) { return self.Query(key); }, set).CopiesTables()
        .Operator(Op::Length, count)
        .Property("Count", count)
        .Property("Keys", &HalfOf<Container, &Entry::key>)
        .Property("Values", &HalfOf<Container, &Entry::value>)
        .Method("Query", [](const Container& self, KeyView key) { return self.Query(key); }).Args("key")
        .Method("Set", set).CopiesTables().Args("key, value")
        .Method("Add", [](Container& self, Key key, Value value) { self.Add(std::move(key), std::move(value)); })
        .CopiesTables().Args("key, value")
        .Method("ContainsKey", [](const Container& self, KeyView key) { return self.ContainsKey(key); }).Args("key")
        .Method("Remove", [](Container& self, KeyView key) { return self.Remove(key); }).Args("key")
        .Method("Clear", [](Container& self) { self.Clear(); });
    // clang-format on
}

template <class Dictionary, ValueKind KIND, class Key, class KeyView>
void BindDictionary(Binder& lua, std::string_view name) {
    auto binder = lua.Class<Dictionary>(name);
    BindEntries<Dictionary, Key, KeyView>(binder);
    binder.template Constructor<>()
        .Constructor(&FromTable<Dictionary, KIND, Key>)
        .From(&FromTable<Dictionary, KIND, Key>)
        .Pairs(&PairsOf<Dictionary>)
        .Method("TryGetValue",
                [](const Dictionary& self, KeyView key) { return std::pair(self.ContainsKey(key), self.Query(key)); })
        .Args("key");
}

template <class T, bool (Dbase::*TRY)(std::string_view, T&) const>
std::pair<bool, T> TryGet(const Dbase& self, std::string_view key) {
    T value{};
    const bool found = (self.*TRY)(key, value);
    return {found, std::move(value)};
}

DbasePtr RecordOfPairs(Slot<std::vector<Value>> pairs) {
    const Value list = ReadAs(pairs.lua, pairs.index, {ValueKind::Array});
    return std::make_shared<Dbase>(list.ListRef().ToVector());
}

void BindRecords(Binder& lua) {
    auto record = lua.Class<Dbase>("Dbase");
    record.Note("`db.k` and `db[k]` read and write the entry k, unless a member has that name.");
    BindEntries<Dbase, SharedString, std::string_view>(record);
    // clang-format off
    record.Constructor<>()
        .Constructor<int>().Args("capacity")
        .Constructor<bool>().Args("ignoreCase")
        .Constructor<const Dbase&>().Args("db")
        .Constructor<const StringDict&>().Args("hashset")
        .Constructor(&RecordOfPairs).Args("paras")
        .From(&FromTable<Dbase, ValueKind::Record, SharedString>)
        .Pairs([](const Dbase& self) { return PairsOf(self.Data()); })
        .Method<&TryGet<Value, &Dbase::TryGetValue>>("TryGetValue").Args("key")
        .Method<&TryGet<std::int32_t, &Dbase::TryGetValueInt>>("TryGetValueInt").Args("key")
        .Method<&TryGet<std::int64_t, &Dbase::TryGetValueLong>>("TryGetValueLong").Args("key")
        .Method<&TryGet<std::optional<std::string>, &Dbase::TryGetValueString>>("TryGetValueString").Args("key")
        .Method<&TryGet<DbasePtr, &Dbase::TryGetValueDbase>>("TryGetValueDbase").Args("key")
        .Method<&TryGet<double, &Dbase::TryGetValueDouble>>("TryGetValueDouble").Args("key")
        .Method<&TryGet<bool, &Dbase::TryGetValueBool>>("TryGetValueBool").Args("key")
        .Method<&Dbase::CopyDbase>("CopyDbase").Args("db")
        .Method<&Dbase::DeepCopyDbase>("DeepCopyDbase").Args("db")
        .Method<&Dbase::ImportDbase>("ImportDbase").Args("db")
        .Function("RestoreJson", [](std::optional<std::string_view> json) { return Dbase::RestoreJson(json.value_or("")); })
        .Args("json")
        .Function<&Dbase::SaveJson>("SaveJson").Args("db");
    lua.Class<ObjectDbase, Dbase>("ObjectDbase").Constructor<>().Method<&ObjectDbase::SetDefaultDb>("SetDefaultDb").Args("db");
    lua.Class<ReadOnlyDbase, Dbase>("ReadOnlyDbase").Constructor<const Dbase&>().Args("db");
    // clang-format on

    BindDictionary<StringDict, ValueKind::StringDict, SharedString, std::string_view>(lua, "StringDict");
    BindDictionary<IntDict, ValueKind::IntDict, int, int>(lua, "IntDict");
    lua.Class<StringDict>("StringDict").From([](const Dbase& db) { return db.Data(); });
}

int IndexIn(const ValueList& list, Slot<Value> item) {
    return list.IndexOf(ElementOf(list, item));
}

ValueListPtr ListFromTable(Slot<std::vector<Value>> table) {
    const Value data = ReadData(table.lua, table.index);
    if (!data.IsArrayOrList())
        return ValueList::ListOf(stack::ReadValues(table.lua, table.index, Convert<ValueList>::TYPE));
    return ValueList::ListOf(data.ListRef().ElementKind(), data.ListRef().ToVector());
}

/// A merge sort of its own, since a script's comparison need not be a strict order.
void MergeSort(std::span<Value> items, const Callback<double(Value, Value)>& compare) {
    if (items.size() < 2) return;
    const std::size_t middle = items.size() / 2;
    MergeSort(items.first(middle), compare);
    MergeSort(items.subspan(middle), compare);
    const std::vector<Value> left(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(middle));
    for (std::size_t a = 0, b = middle, out = 0; a < middle; ++out) {
        items[out] = b < items.size() && compare(left[a], items[b]) > 0 ? items[b++] : left[a++];
    }
}

void BindList(Binder& lua) {
    const auto count = [](const ValueList& self) { return self.Count(); };
    // clang-format off
    lua.Class<ValueList>("List")
        .Note("A native array or list. Indices start at 0; an array keeps its length.")
        .Constructor([](KindRef element) { return ValueList::NewList(element.kind); })
        .Defaults(KindRef{ValueKind::Any}).Args("element")
        .Constructor([](KindRef element, Slot<std::vector<Value>> items) {
            return ValueList::ListOf(element.kind, ReadAs(items.lua, items.index, {ValueKind::List, element.kind}).ListRef().ToVector());
        }).Args("element, items")
        .From(&ListFromTable)
        .From([](Slot<VectorView> view) { return stack::ReadValue(view.lua, view.index).As<ValueListPtr>(); })
        .Indexer(&ValueList::Get, [](ValueList& self, int index, Slot<Value> item) { self.Set(index, ElementOf(self, item)); })
        .Operator(Op::Length, count)
        .Property("Count", count)
        .Property("Length", count)
        .Pairs([](ValueListPtr self) {
            Require(self, "list");
            return Iterator<int, Value>([self, next = 0]() mutable -> std::optional<std::pair<int, Value>> {
                if (next >= self->Count()) return std::nullopt;
                ++next;
                return std::pair(next - 1, self->Get(next - 1));
            });
        })
        .Method("Add", [](ValueList& self, Slot<Value> item) { self.Add(ElementOf(self, item)); }).Args("item")
        .Method("Insert", [](ValueList& self, int index, Slot<Value> item) { self.Insert(index, ElementOf(self, item)); })
        .Args("index, item")
        .Method("Remove", [](ValueList& self, Slot<Value> item) { return self.Remove(ElementOf(self, item)); }).Args("item")
        .Method<&ValueList::RemoveAt>("RemoveAt").Args("index")
        .Method<&ValueList::RemoveRange>("RemoveRange").Args("index, count")
        .Method<&ValueList::Clear>("Clear")
        .Method<&IndexIn>("IndexOf").Args("item")
        .Method("Contains", [](const ValueList& self, Slot<Value> item) { return IndexIn(self, item) >= 0; }).Args("item")
        .Method("Sort", [](ValueList& self, const Callback<double(Value, Value)>& compare) {
            std::vector<Value> items = self.ToVector();
            MergeSort(items, compare);
            self.Assign(std::move(items));
        }).Args("compare").Note("Stable. `compare` answers with a negative number, zero or a positive one.");
    // clang-format on
}

void Splice(const VectorView& view, std::size_t position, std::size_t erased, Slot<Value> item) {
    view.access->splice(item.lua, view.Target(), position, erased, item.index);
}

void BindVector(Binder& lua) {
    const auto count = [](const VectorView& self) { return static_cast<int>(self.Size()); };
    // clang-format off
    lua.Struct<VectorView>("List.Field")
        .Note("A list inside a native object. Indices start at 0, and changes reach the object.")
        .Indexer([](const VectorView& self, int index) { return VectorElement{&self, CheckIndex(index, self.Size())}; },
                 [](const VectorView& self, int index, Slot<Value> item) { Splice(self, CheckIndex(index, self.Size()), 1, item); })
        .Operator(Op::Length, count)
        .Operator(Op::Equal, [](const VectorView& a, const VectorView& b) { return a.target == b.target; })
        .Property("Count", count)
        .Property("Length", count)
        .Pairs([](const VectorView& self) {
            using Item = std::optional<std::pair<int, VectorElement>>;
            return Iterator<int, VectorElement>([self, next = std::size_t{0}]() mutable -> Item {
                if (next >= self.Size()) return std::nullopt;
                ++next;
                return std::pair(static_cast<int>(next - 1), VectorElement{&self, next - 1});
            });
        })
        .Method("Add", [](const VectorView& self, Slot<Value> item) { Splice(self, self.Size(), 0, item); }).Args("item")
        .Method("Insert", [](const VectorView& self, int index, Slot<Value> item) {
            Splice(self, CheckIndex(index, self.Size() + 1), 0, item);
        }).Args("index, item")
        .Method("RemoveAt", [](const VectorView& self, int index) { Splice(self, CheckIndex(index, self.Size()), 1, {}); })
        .Args("index")
        .Method("Clear", [](const VectorView& self) { Splice(self, 0, self.Size(), {}); });
    // clang-format on
}

}  // namespace

Value ElementOf(const ValueList& list, Slot<Value> item) {
    const ValueKind kind = list.ElementKind();
    return ReadAs(item.lua, item.index, {kind == ValueKind::Any ? ValueKind::Opaque : kind});
}

void BindContainers(Binder& lua) {
    BindRecords(lua);
    BindList(lua);
    BindVector(lua);
}

}  // namespace pyrrin::script
