#pragma once

#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace pyrrin {

/// A hash map that enumerates in insertion order, with constant-time look-up, insertion and erasure.
/// Entries keep their address until erased. String keys are looked up by view.
template <class Key, class Mapped>
class OrderedMap {
public:
    using Entry = std::pair<const Key, Mapped>;
    using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

    OrderedMap() = default;
    OrderedMap(const OrderedMap& other) {
        for (const Entry& entry : other) Set(entry.first, entry.second);
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap other) noexcept {
        entries_.swap(other.entries_);
        index_.swap(other.index_);
        return *this;
    }

    /// Null when the key is absent.
    Mapped* Find(const KeyView& key) { return const_cast<Mapped*>(std::as_const(*this).Find(key)); }
    const Mapped* Find(const KeyView& key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &found->second->second;
    }

    bool Contains(const KeyView& key) const { return index_.contains(key); }

    /// Appends a default value when the key is absent.
    Mapped& operator[](const KeyView& key) {
        Mapped* existing = Find(key);
        return existing ? *existing : Append(key, Mapped());
    }

    /// A key that is already there keeps its place.
    Mapped& Set(const KeyView& key, Mapped value) {
        Mapped* existing = Find(key);
        return existing ? *existing = std::move(value) : Append(key, std::move(value));
    }

    /// The value is destroyed last, so its destructor may use the map.
    bool Erase(const KeyView& key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return false;
        std::list<Entry> erased;
        erased.splice(erased.end(), entries_, found->second);
        index_.erase(found);
        return true;
    }

    void Clear() { *this = OrderedMap(); }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    Mapped& Append(const KeyView& key, Mapped value) {
        const auto entry = entries_.emplace(entries_.end(), Key(key), std::move(value));
        index_.emplace(entry->first, entry);
        return entry->second;
    }

    std::list<Entry> entries_;
    std::unordered_map<KeyView, typename std::list<Entry>::iterator> index_;
};

}  // namespace pyrrin
