/*
 * Registers two save stores, LocalSave and Persistence, with the script binder. BindStore adds the
 * functions that both have in common and returns the class binder, so that each store can chain
 * its own functions on. Scripts say which type they want as a kind, and StoredKind and ConvertTo
 * turn that into the types used for reading and writing.
 */
#include <deque>

#include "data/value_type.h"
#include "resources/saves/local_save.h"
#include "resources/saves/persistence.h"
#include "script/binder.h"

namespace pyrrin {
namespace {

using script::KindRef;
using Text = std::string_view;

/// A list is saved as an array, so that is what to ask for.
ValueKind StoredKind(KindRef kind) {
    // Maps the outer kind only; the kind of the elements is left to the caller.
    return kind.kind == ValueKind::List ? ValueKind::Array : kind.kind;
}

// Text given for a kind with Uint8 elements is taken as raw bytes, so "AB" becomes the list 65,
// 66. Other values are converted through a chain of types.
Value ConvertTo(KindRef kind, const Value& value) {
    if (kind.element == ValueKind::Uint8 && value.IsString()) return ValueList::FromBytes(AsBytes(value.Text()));
    // One type for each level of a nested kind, each the element of the one before.
    std::deque<ValueType> levels{{.kind = StoredKind(kind)}};
    // For a list of lists of integers this builds array, array, integer. It stops at Any, which
    // leaves the element type of that level unset.
    for (KindRef level = kind; level.IsList() && level.element != ValueKind::Any; level = level.Element()) {
        // Appending to a deque does not move its elements, so outer and the stored element
        // pointers stay valid. A vector could reallocate and leave them dangling.
        ValueType& outer = levels.back();
        outer.element = &levels.emplace_back(ValueType{.kind = StoredKind(level.Element())});
    }
    // The types point at each other inside levels, so the conversion has to run before levels is
    // destroyed.
    return levels.front().Convert(value);
}

// Store is used through static members, so no store object is needed. Get passes the outer and
// element kinds separately, while Set converts the value first.
template <class Store>
script::ClassBinder<void> BindStore(script::Binder& lua, Text name) {
    return lua.Static(name)
        .template StaticProperty<&Store::RootPath>("RootPath")
        .Function("Get", [](Text catalog, Text key,
                            KindRef kind) { return Store::GetValue(catalog, key, StoredKind(kind), kind.element); })
        .Args("catalog, key, kind")
        .Function("Set", [](Text catalog, Text key, const Value& value,
                            KindRef kind) { return Store::SetValue(catalog, key, ConvertTo(kind, value)); })
        .CopiesTables()
        .Args("catalog, key, value, kind")
        .Function("Read", &Store::Read)
        .Function("Write", &Store::Write)
        .Function("Remove", &Store::Remove)
        .Function("DeleteCatalog", &Store::DeleteCatalog)
        .Function("GetFullName", &Store::GetFullName)
        .Function("AssureDirectory", &Store::AssureDirectory)
        .Function("OwnerPermission", &Store::OwnerPermission);
}

}  // namespace

void BindSaves(script::Binder& lua) {
    // This Set takes no kind and so skips ConvertTo.
    BindStore<LocalSave>(lua, "LocalSave")
        .Function<&LocalSave::Set>("Set")
        .CopiesTables()
        .Args("catalog, key, value")
        .Function<&LocalSave::GetBytes>("GetBytes")
        .Function<&LocalSave::SetBytes>("SetBytes")
        .Function<&LocalSave::GetString>("GetString")
        .Function<&LocalSave::SetString>("SetString")
        .Function<&LocalSave::GetFloat>("GetFloat")
        .Function<&LocalSave::SetFloat>("SetFloat")
        .Function<&LocalSave::GetInt>("GetInt")
        .Function<&LocalSave::SetInt>("SetInt")
        .Function<&LocalSave::GetDbase>("GetDbase")
        .Function<&LocalSave::SetDbase>("SetDbase")
        .Function<&LocalSave::SetLocalSavePath>("SetLocalSavePath");
    // Get and Set without a kind work on bytes, next to the forms with a kind from BindStore.
    BindStore<Persistence>(lua, "Persistence")
        .Function<&Persistence::GetBytes>("Get")
        .Args("catalog, key")
        .Function<&Persistence::SetBytes>("Set")
        .Args("catalog, key, bytes")
        .Function("GetAll", [](Text catalog) { return Persistence::GetAll(catalog); })
        .Function("GetAll", [](Text catalog,
                               KindRef kind) { return Persistence::GetAll(catalog, StoredKind(kind), kind.element); })
        .Function<&Persistence::GetAllFiles>("GetAllFiles")
        .Function<&Persistence::SetPersistencePath>("SetPersistencePath");
}

}  // namespace pyrrin
