#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/shared_block.h"
#include "data/value.h"

namespace pyrrin {

/// Hands the storage that came with its dictionary's own allocation to the first reservation that fits it, and never
/// frees it alone. Anything else comes from the heap, as a copy's storage does.
template <class T>
class RoomAllocator {
public:
    using value_type = T;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;

    RoomAllocator() = default;
    RoomAllocator(T* room, std::size_t capacity) : room_(room), capacity_(capacity) {}

    RoomAllocator select_on_container_copy_construction() const { return {}; }

    T* allocate(std::size_t count) {
        if (room_ && !given_ && count <= capacity_) {
            given_ = true;
            return room_;
        }
        return std::allocator<T>().allocate(count);
    }
    void deallocate(T* storage, std::size_t count) noexcept {
        if (storage != room_) std::allocator<T>().deallocate(storage, count);
    }

    bool operator==(const RoomAllocator& other) const { return room_ == other.room_; }

private:
    T* room_ = nullptr;
    std::size_t capacity_ = 0;
    bool given_ = false;
};

/// What StringDict and IntDict have in common: values by key, enumerated in the order in which the keys were added.
/// The entries lie in one flat array, which gets a hash index once it is too long to search.
template <class Key, class KeyView>
class Dictionary {
public:
    struct Entry {
        Key key;
        Value value;
    };

    /// Raises an invalid-operation error when it is used after the dictionary has changed.
    class Iterator {
    public:
        /// `owner`, if given, keeps the dictionary alive.
        explicit Iterator(const Dictionary& dictionary, std::shared_ptr<const void> owner = nullptr)
            : dictionary_(&dictionary),
              owner_(std::move(owner)),
              version_(dictionary.version_),
              position_(dictionary.SkipRemoved(0)) {}

        const Entry& operator*() const {
            CheckUnchanged();
            return dictionary_->entries_[position_];
        }
        const Entry* operator->() const { return &**this; }
        Iterator& operator++() {
            CheckUnchanged();
            position_ = dictionary_->SkipRemoved(position_ + 1);
            return *this;
        }
        bool operator==(std::default_sentinel_t) const { return position_ >= dictionary_->entries_.size(); }

    private:
        void CheckUnchanged() const {
            if (version_ != dictionary_->version_) {
                RaiseChanged();
            }
        }

        const Dictionary* dictionary_;
        std::shared_ptr<const void> owner_;
        std::uint32_t version_;
        std::size_t position_;
    };

protected:
    /// Keeps the constructor over a room to MakeWithRoom.
    struct RoomKey {};

public:
    Dictionary();
    Dictionary(std::initializer_list<Entry> entries);
    /// For MakeWithRoom: takes the room for `capacity` entries from the block in which the dictionary itself lies.
    Dictionary(RoomKey, SharedBlock& block, std::size_t capacity);
    Dictionary(const Dictionary& other);
    Dictionary& operator=(const Dictionary&) = delete;
    ~Dictionary();

    /// The room that a dictionary of `capacity` entries gets in its block.
    static std::size_t RoomBytes(int capacity);

    int Count() const { return count_; }
    /// A hint only. Raises for a negative count.
    void Reserve(int count);

    /// The stored value, valid until the dictionary changes; null for a missing key.
    const Value* Find(KeyView key) const;
    bool ContainsKey(KeyView key) const { return Find(key) != nullptr; }
    /// The null value for a missing key.
    Value Query(KeyView key) const;
    /// Raises a key-not-found error for a missing key.
    Value Get(KeyView key) const;

    /// Adds or overwrites. A key that is present keeps its position.
    void Set(Key key, Value value);
    /// Raises an argument error for a key that is present.
    void Add(Key key, Value value);
    bool Remove(KeyView key);
    void Clear();

    Iterator begin() const { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

protected:
    /// A new dictionary whose room for `capacity` entries lies in the same allocation, a new one or the part of
    /// `block` that RoomBytes and SharedBlock::PartBytes tell. Raises for a negative count.
    template <class Derived>
    static std::shared_ptr<Derived> MakeWithRoom(int capacity, SharedBlock* block);

    bool ignoreCase_ = false;

private:
    struct Index;
    static constexpr std::size_t MISSING = SIZE_MAX;
    static constexpr std::size_t MAX_UNINDEXED = 16;

    [[noreturn]] static void RaiseChanged();

    std::size_t SkipRemoved(std::size_t position) const { return index_ ? NextPresent(position) : position; }
    std::size_t NextPresent(std::size_t position) const;
    std::size_t Locate(KeyView key) const;
    template <class Probe>
    std::size_t PositionOf(const Probe& key) const;
    template <class Probe>
    std::size_t IndexedPositionOf(const Probe& key) const;
    std::size_t Admit(const Key& key);
    void Append(Key&& key, Value&& value);
    /// What the index and the key bits hash a stored key to.
    std::size_t HashOf(const Key& key) const;
    static std::size_t HashIgnoringCase(std::string_view key);
    void AddToIndex(std::size_t position);
    /// Adds the last entry to the index, or rebuilds it larger.
    void IndexLast();
    void Reindex();

    int count_ = 0;
    std::uint32_t version_ = 0;
    /// One bit, chosen by hash, for each key added. A new key mostly needs no search to be told from the others.
    std::uint64_t keyBits_ = 0;
    std::vector<Entry, RoomAllocator<Entry>> entries_;
    std::unique_ptr<Index> index_;
};

// Storing is inline, for the decoders that fill records entry by entry.
template <class Key, class KeyView>
inline void Dictionary<Key, KeyView>::Set(Key key, Value value) {
    ++version_;
    if (const std::size_t position = Admit(key); position != MISSING) {
        entries_[position].value = std::move(value);
    } else {
        Append(std::move(key), std::move(value));
    }
}

template <class Key, class KeyView>
inline std::size_t Dictionary<Key, KeyView>::HashOf(const Key& key) const {
    if constexpr (std::is_same_v<Key, SharedString>) {
        return ignoreCase_ ? HashIgnoringCase(key.View()) : key.Hash();
    } else {
        return static_cast<std::uint32_t>(key) * std::uint64_t{0x9E3779B97F4A7C15} >> 32;
    }
}

/// The position of a key that is about to be stored.
template <class Key, class KeyView>
inline std::size_t Dictionary<Key, KeyView>::Admit(const Key& key) {
    if (index_) return IndexedPositionOf(key);
    const std::uint64_t bit = std::uint64_t{1} << (HashOf(key) & 63);
    return (std::exchange(keyBits_, keyBits_ | bit) & bit) != 0 ? PositionOf(key) : MISSING;
}

template <class Key, class KeyView>
inline void Dictionary<Key, KeyView>::Append(Key&& key, Value&& value) {
    // An empty entry has nothing to destroy, and building over it saves a second move of key and value.
    Entry& entry = entries_.emplace_back();
    std::construct_at(&entry.key, std::move(key));
    std::construct_at(&entry.value, std::move(value));
    ++count_;
    if (index_) {
        IndexLast();
    } else if (entries_.size() > MAX_UNINDEXED) {
        Reindex();
    }
}

extern template class Dictionary<SharedString, std::string_view>;
extern template class Dictionary<std::int32_t, std::int32_t>;

class StringDict final : public Dictionary<SharedString, std::string_view> {
public:
    using Dictionary::Dictionary;

    /// An empty dictionary that takes keys for equal when their upper-case forms are.
    static StringDictPtr IgnoringCase();
    /// An empty dictionary with room for `capacity` entries in its own allocation, or in `block`: one allocation fewer
    /// for a record of known size, and its entries lie next to it. Raises for a negative count.
    static StringDictPtr WithRoom(int capacity, SharedBlock* block = nullptr);
};

class IntDict final : public Dictionary<std::int32_t, std::int32_t> {
public:
    using Dictionary::Dictionary;
};

}  // namespace pyrrin
