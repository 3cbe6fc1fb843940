#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/error.h"
#include "data/value_list.h"

namespace pyrrin {

/// In-place sorts of a `std::vector` or a ValueList. They work on a copy, so a callback that raises leaves the list as
/// it was, one that contradicts itself loses no item, and one that changes the list's length gets InvalidOperation.
struct QuickSortX {
    struct ValueInfo {
        std::int32_t index = 0;
        std::uint64_t compareValue = 0;

        /// By value, then by index.
        static std::int32_t Compare(const ValueInfo& lhs, const ValueInfo& rhs);
    };

    /// `comparison(a, b)` is negative when `a` goes first. Not stable, but equal items always end in the same order,
    /// which is what lists on screen show. Takes quadratic time on sorted input; the score sort does not.
    template <class List, class Comparison>
    static void SortX(List& values, const Comparison& comparison, bool ascend) {
        auto items = CopyOf(values);
        SortRange(std::span(items), [&](const auto& item, const auto& pivot) {
            const auto order = comparison(item, pivot);
            return ascend ? order < 0 : order > 0;
        });
        WriteBack(values, std::move(items));
    }

    /// By a score asked for once per item. Equal scores keep their order when ascending, and reverse it otherwise.
    template <class List, class ScoreGetter>
    static void QuickSortX_(List& list, const ScoreGetter& scoreGetter, bool ascend) {
        auto items = CopyOf(list);
        if (items.size() < 2) return;
        std::vector<ValueInfo> scores;
        scores.reserve(items.size());
        for (const auto& item : items) {
            scores.push_back({static_cast<std::int32_t>(scores.size()), static_cast<std::uint64_t>(scoreGetter(item))});
        }
        QuickSortX_(scores, 0, scores.back().index, ascend);
        decltype(items) sorted;
        for (const ValueInfo& score : scores) sorted.push_back(std::move(items[static_cast<std::size_t>(score.index)]));
        WriteBack(list, std::move(sorted));
    }

    /// The records from `left` to `right`, both included.
    static void QuickSortX_(std::span<ValueInfo> values, std::int32_t left, std::int32_t right, bool ascend);

    /// Appends the items of `source` to `dest` in the order of the records' indices.
    static void RearrangeByValues(std::span<const ValueInfo> values, const ValueList& source, ValueList& dest);

private:
    template <class T>
    static std::vector<T> CopyOf(const std::vector<T>& list) {
        return list;
    }
    static std::vector<Value> CopyOf(const ValueList& list) { return list.ToVector(); }

    template <class T>
    static void WriteBack(std::vector<T>& list, std::vector<T> items) {
        CheckSameLength(list.size(), items.size());
        std::move(items.begin(), items.end(), list.begin());
    }
    static void WriteBack(ValueList& list, std::vector<Value> items);
    static void CheckSameLength(std::size_t now, std::size_t before);

    template <class T, class GoesBefore>
    static void SortRange(std::span<T> items, const GoesBefore& goesBefore) {
        while (items.size() > 1) {
            const std::size_t pivot = Partition(items, goesBefore);
            std::span<T> smaller = items.first(pivot);
            items = items.subspan(pivot + 1);
            // Recursing into the smaller side keeps the depth logarithmic.
            if (smaller.size() > items.size()) std::swap(smaller, items);
            SortRange(smaller, goesBefore);
        }
    }

    /// Takes out the first item and fills the hole from the far end, turn about. Gives that item's final position.
    template <class T, class GoesBefore>
    static std::size_t Partition(std::span<T> items, const GoesBefore& goesBefore) {
        std::size_t left = 0;
        std::size_t right = items.size() - 1;
        T pivot = std::move(items[left]);
        while (left < right) {
            while (left < right && !goesBefore(items[right], pivot)) --right;
            if (left < right) items[left++] = std::move(items[right]);
            while (left < right && goesBefore(items[left], pivot)) ++left;
            if (left < right) items[right--] = std::move(items[left]);
        }
        items[left] = std::move(pivot);
        return left;
    }
};

}  // namespace pyrrin
