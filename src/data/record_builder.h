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
        return Dbase::WithRoom(static_cast<int>(std::min(expectedCount, MAX_TRUSTED_COUNT)));
    }

    /// Beyond MAX_TRUSTED_COUNT a level, the arrays of one document reserve this many elements in all.
    static constexpr std::size_t MAX_TRUSTED_TOTAL = std::size_t{1} << 18;

    /// An array of the results of `count` calls. Elements that can nest get room for `reservation` of them at first,
    /// and the rest as they arrive.
    template <class ReadElement>
    static ValueListPtr FillArray(ValueKind kind, int count, ReadElement readElement,
                                  std::size_t reservation = MAX_TRUSTED_COUNT) {
        if (!CanBeNull(kind)) {
            ValueListPtr array = ValueList::NewArray(kind, count);
            for (int i = 0; i < count; ++i) array->Set(i, readElement());
            return array;
        }
        std::vector<Value> elements;
        elements.reserve(std::min(static_cast<std::size_t>(count), reservation));
        for (int i = 0; i < count; ++i) elements.push_back(readElement());
        return ValueList::ArrayOf(kind, std::move(elements));
    }

    /// The room that an array of `count` elements gets from the start. A long table is built without growing, while
    /// counts that nested levels claim over the same bytes cannot add up to more than the document may reserve.
    std::size_t Reservation(int count) {
        const auto wanted = static_cast<std::size_t>(count);
        if (wanted <= MAX_TRUSTED_COUNT) return wanted;
        const std::size_t granted = std::min(wanted, MAX_TRUSTED_COUNT + trustLeft_);
        trustLeft_ -= granted - MAX_TRUSTED_COUNT;
        return granted;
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

    /// Decodes a text value, sharing allocations with the texts decoded before.
    SharedString Text(std::string_view bytes) { return texts_.Decode(bytes); }

private:
    std::size_t lastCount_ = 0;
    std::size_t trustLeft_ = MAX_TRUSTED_TOTAL;
    StringDict longKeys_;
    SharedString::Zone texts_;
};

}  // namespace pyrrin
