#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

#include "data/dbase.h"
#include "data/value_list.h"

namespace pyrrin {

/// What the decoders of one document remember in order to build its records cheaply.
class RecordBuilder {
public:
    /// A count from the input reserves no more than this; every level of a nesting could claim the same bytes.
    static constexpr std::size_t MAX_TRUSTED_COUNT = 64;

    static DbasePtr NewRecord(std::size_t expectedCount) {
        return std::make_shared<Dbase>(static_cast<int>(std::min(expectedCount, MAX_TRUSTED_COUNT)));
    }

    /// An array of the results of `count` calls. Elements that can nest get their room only as they arrive.
    template <class ReadElement>
    static ValueListPtr FillArray(ValueKind kind, int count, ReadElement readElement) {
        if (!CanBeNull(kind)) {
            ValueListPtr array = ValueList::NewArray(kind, count);
            for (int i = 0; i < count; ++i) array->Set(i, readElement());
            return array;
        }
        std::vector<Value> elements;
        elements.reserve(std::min(static_cast<std::size_t>(count), MAX_TRUSTED_COUNT));
        for (int i = 0; i < count; ++i) elements.push_back(readElement());
        return ValueList::ArrayOf(kind, std::move(elements));
    }

    /// For formats without counts. Rows are mostly alike, so each gets room for as much as the last one held.
    DbasePtr BeginRecord() const { return NewRecord(lastCount_); }
    void EndRecord(const Dbase& record) { lastCount_ = static_cast<std::size_t>(record.Count()); }

    /// Decodes a key. All rows share one copy of each long one.
    SharedString Key(std::string_view bytes) {
        if (bytes.size() <= SharedString::INLINE_CAPACITY) return SharedString::Decode(bytes);
        if (const Value* known = longKeys_.Find(bytes)) return known->Text();
        SharedString key = SharedString::Decode(bytes);
        longKeys_.Set(key, key);
        return key;
    }

private:
    std::size_t lastCount_ = 0;
    StringDict longKeys_;
};

}  // namespace pyrrin
