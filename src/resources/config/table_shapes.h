#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "data/dbase.h"
#include "data/value_list.h"

namespace pyrrin {

/// Turns rows, which are records, into keyed, grouped and dense shapes. Results keep the order of their input and
/// share its rows. An integer field must hold an int32 and reads as 0 when it is missing; a string field must be
/// there. Anything else raises, and so does a repeated key where only one row fits.
struct TableShapes {
    using Field = std::string_view;

    /// The largest field value that may serve as an index. A larger or negative one raises IndexOutOfRange.
    static constexpr std::int32_t MAX_INDEX = 1 << 24;

    static std::int32_t QueryInt(const Dbase& row, Field field, std::int32_t fallback = 0);

    /// A null source adds nothing.
    static void MergeStringDictionay(StringDict& target, const StringDict* source);
    static void MergeIntDictionay(IntDict& target, const IntDict* source);

    /// -1 at least.
    static std::int32_t MaxKey(const ValueList& rows, Field field);
    static std::int32_t MaxKey(const IntDict& dictionary);

    /// Lists of rows by the field's value.
    static IntDictPtr GroupBy(const ValueList& rows, Field field);
    static IntDictPtr GroupBy(const IntDict& rows, Field field);
    static StringDictPtr GroupByString(const ValueList& rows, Field field);

    /// Two levels down there is a list of rows.
    static IntDictPtr GroupBy(const ValueList& rows, Field first, Field second);
    /// Two levels down there is one row.
    static IntDictPtr GroupBy(const IntDict& rows, Field first, Field second);

    /// Appends a slot for every value from 0 to the field's largest, which it returns. A slot holds the last row with
    /// that value, or null.
    static std::int32_t OrderBy(const ValueList& rows, Field field, ValueList& results);
    static std::int32_t OrderBy(const StringDict& rows, Field field, ValueList& results);
    static std::int32_t OrderBy(const IntDict& rows, Field field, ValueList& results);

    /// Under the field's value, `target` gets the row and `relations` its old key; either may be null. Returns the
    /// largest value, 0 at least.
    static std::int32_t OrderBy(const IntDict& rows, Field field, IntDict* target, IntDict* relations);

    static ValueListPtr Select(const IntDict& rows, Field field, std::span<const std::int32_t> values);

    /// The field of every row. Here an int64 is accepted too.
    static ValueListPtr QueryIndexFromDict(const IntDict& rows, Field field);
    static ValueListPtr QueryIndexFromDict(const StringDict& rows, Field field);

    /// Null for null. Every row must have the key.
    static IntDictPtr Convert2IntDictDbase(const ValueList* rows, Field key);
    static StringDictPtr Convert2StringDictDbase(const ValueList* rows, Field key);

    /// The elements of an array or list, or the values of a dictionary or record.
    static ValueListPtr ConvertCollectionToList(const Value& collection);

    /// The pass over a level table. Files each row in `cfgs` by its primary field, and lists primary values and rows
    /// by the secondary field in `type2Key` and `type2Value`. With `isNOSupport` it appends the rows of `cfgs` to
    /// `datasAsNO`, placed by their "NO", and maps each "NO" to its primary value in `obj`.
    /// Gives a record of "maxNO" and "maxLevel".
    static DbasePtr ProcessIntMapForXXXXX(const ValueList& rows, IntDict& cfgs, IntDict& type2Key, IntDict& type2Value,
                                          Field primary, Field secondary, ValueList* datasAsNO, bool isNOSupport,
                                          bool statMaxKey, IntDict* obj);

    /// Sets each row's "last_layer" to the last non-zero value of the field before it. The keys must be 1, 2, 3...
    static void RecordLastLayer(const IntDict& rows, Field field);

protected:
    static SharedString QueryKeyText(const Dbase& row, Field field);

    /// The container under `key`, which is made on first use.
    static IntDict& IntLevel(IntDict& parent, std::int32_t key);
    static ValueList& ListLevel(IntDict& parent, std::int32_t key, ValueKind elements = ValueKind::Record);

    template <class Parent, class Key>
    static StringDict& StringLevel(Parent& parent, const Key& key) {
        if (!parent.ContainsKey(key)) parent.Add(key, std::make_shared<StringDict>());
        return parent.Find(key)->StringDictRef();
    }
};

}  // namespace pyrrin
