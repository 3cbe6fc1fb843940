/*
 * Orders index-and-score records, gathers a list's items by the indices in them, and puts a sorted
 * copy back into a ValueList. The header's score sort builds the records, has them ordered here,
 * and then moves its items into the order of the indices.
 */
#include "services/quick_sort_x.h"

#include <algorithm>

#include "base/numeric.h"

namespace pyrrin {

std::int32_t QuickSortX::ValueInfo::Compare(const ValueInfo& lhs, const ValueInfo& rhs) {
    if (lhs.compareValue != rhs.compareValue) return lhs.compareValue > rhs.compareValue ? 1 : -1;
    // Subtracted in 64 bits and clamped, so the sign survives the narrowing: INT32_MAX minus -1 is
    // 2147483648 and becomes INT32_MAX, where 32 bits would overflow.
    return static_cast<std::int32_t>(Clamp(std::int64_t{lhs.index} - rhs.index, INT32_MIN, INT32_MAX));
}

void QuickSortX::QuickSortX_(std::span<ValueInfo> values, std::int32_t left, std::int32_t right, bool ascend) {
    // Comes before the index checks, so an empty span with the bounds 0 and -1 returns quietly.
    if (left >= right) return;
    CheckIndex(left, values.size());
    CheckIndex(right, values.size());
    // Records that compare equal are identical, so every correct sort gives the same result.
    std::sort(values.begin() + left, values.begin() + right + 1, [&](const ValueInfo& a, const ValueInfo& b) {
        // Swapping the arguments reverses the tie-break too: equal scores at indices 0 and 1 come
        // out as 1, 0 when descending.
        return (ascend ? ValueInfo::Compare(a, b) : ValueInfo::Compare(b, a)) < 0;
    });
}

void QuickSortX::RearrangeByValues(std::span<const ValueInfo> values, const ValueList& source, ValueList& dest) {
    CheckRange(0, source.Count(), values.size());
    // Gathered first, since the two lists may be one.
    std::vector<Value> items;
    for (const ValueInfo& record : values.first(static_cast<std::size_t>(source.Count()))) {
        items.push_back(source.Get(record.index));
    }
    for (Value& item : items) dest.Add(std::move(item));
}

void QuickSortX::WriteBack(ValueList& list, std::vector<Value> items) {
    CheckSameLength(static_cast<std::size_t>(list.Count()), items.size());
    list.Assign(std::move(items));
}

void QuickSortX::CheckSameLength(std::size_t now, std::size_t before) {
    if (now != before) Raise(ErrorKind::InvalidOperation, "the list changed its length while it was being sorted");
}

}  // namespace pyrrin
