#pragma once

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <span>
#include <string_view>
#include <vector>

#include "base/singleton.h"
#include "data/value.h"
#include "services/random48.h"

namespace pyrrin {

/// Draws that follow from one seed: equal seeds and equal calls give equal results, on every platform. Any thread may
/// draw, but a reproducible sequence needs an instance of its own.
class RandomEx : public Singleton<RandomEx> {
public:
    /// Seeded with the present time in seconds.
    RandomEx();
    explicit RandomEx(std::int64_t seed) : seed_(seed), generator_(seed) {}

    void SetSeed(std::int64_t seed);
    std::int64_t GetSeed() const;

    /// Never negative.
    std::int32_t Next();
    /// Below the magnitude of `n`; 0 for 0, without a draw.
    std::int32_t Next(std::int32_t n);

    /// The ends may come in either order. Select includes the higher one and the others do not. Equal ends make no
    /// draw; NextEven and NextOdd raise when there is no such number.
    std::int32_t Next(std::int32_t start, std::int32_t end);
    std::int32_t Select(std::int32_t start, std::int32_t end);
    std::int32_t NextEven(std::int32_t start, std::int32_t end);
    std::int32_t NextOdd(std::int32_t start, std::int32_t end);

    /// An index picked by weight, or -1 when none can be. Weights that are not positive are never picked.
    /// A `totalWeight` below 1 asks for the sum of the weights, or of their whole parts.
    std::int32_t Select(std::span<const std::int32_t> weights, std::int32_t totalWeight);
    std::int32_t Select(std::span<const double> weights, std::int32_t totalWeight);
    std::int32_t Select(std::span<const DbasePtr> records, std::string_view key, std::int32_t totalWeight);
    /// As Select, but only -1 asks for the sum, and a sum of 0 picks the first positive weight without a draw.
    std::int32_t NextIndexFrom(std::span<const std::int32_t> weights, std::int32_t sum);

    /// 0 for a missing key; any kind but int32 raises.
    static std::int32_t QueryInt(const Dbase& dbase, std::string_view idx);

    /// A key picked by its weight, or a default key when none can be. `fromMap` enumerates pairs of key and weight.
    /// Weights count when they are int32, int16, uint8 or a character.
    template <class Map, class Key = std::decay_t<decltype(std::declval<const Map&>().begin()->first)>>
    Key Select(const Map& fromMap, bool sorted = false) {
        std::vector<std::pair<Key, std::int32_t>> entries;
        for (const auto& [key, weight] : fromMap) entries.emplace_back(key, WeightOf(weight));
        if (sorted) std::sort(entries.begin(), entries.end());
        std::vector<std::int32_t> weights;
        weights.reserve(entries.size());
        for (const auto& entry : entries) weights.push_back(entry.second);
        const std::int32_t picked = Select(weights, -1);
        return picked < 0 ? Key() : entries[static_cast<std::size_t>(picked)].first;
    }

    /// `n` distinct values below `m`, in the order drawn. `m` is at most 65535, which also limits the lists below.
    std::vector<std::int32_t> SelectNFromM(std::int32_t m, std::int32_t n);

    template <class T>
    T SelectItem(const std::vector<T>& items) {
        return items[CheckIndex(Next(static_cast<std::int32_t>(items.size())), items.size())];
    }

    template <class T>
    std::vector<T> SelectItems(const std::vector<T>& items, std::int32_t n) {
        std::vector<T> picked;
        for (const std::int32_t index : SelectNFromM(static_cast<std::int32_t>(items.size()), n)) {
            picked.push_back(items[static_cast<std::size_t>(index)]);
        }
        return picked;
    }

    /// A shuffled copy.
    template <class T>
    std::vector<T> ResortList(const std::vector<T>& items) {
        return SelectItems(items, static_cast<std::int32_t>(items.size()));
    }

private:
    static std::int32_t WeightOf(const Value& weight);
    std::int32_t NextWithParity(std::int32_t start, std::int32_t end, int parity);

    mutable std::mutex mutex_;
    std::int64_t seed_;
    Random48 generator_;
};

}  // namespace pyrrin
