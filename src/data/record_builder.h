#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "data/dbase.h"

namespace pyrrin {

/// What the decoders of one document remember in order to build its records cheaply.
class RecordBuilder {
public:
    /// A count from the input reserves no more than this; every level of a nesting could claim the same bytes.
    static constexpr std::size_t MAX_TRUSTED_COUNT = 64;

    static DbasePtr NewRecord(std::size_t expectedCount) {
        return std::make_shared<Dbase>(static_cast<int>(std::min(expectedCount, MAX_TRUSTED_COUNT)));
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
