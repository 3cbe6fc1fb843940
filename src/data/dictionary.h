#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string_view>
#include <vector>

#include "data/value.h"

namespace pyrrin {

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

    Dictionary();
    Dictionary(std::initializer_list<Entry> entries);
    Dictionary(const Dictionary& other);
    Dictionary& operator=(const Dictionary&) = delete;
    ~Dictionary();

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
    bool ignoreCase_ = false;

private:
    struct Index;
    static constexpr std::size_t MISSING = SIZE_MAX;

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
    void AddToIndex(std::size_t position);
    void Reindex();

    int count_ = 0;
    std::uint32_t version_ = 0;
    /// One bit, chosen by hash, for each key added. A new key mostly needs no search to be told from the others.
    std::uint64_t keyBits_ = 0;
    std::vector<Entry> entries_;
    std::unique_ptr<Index> index_;
};

extern template class Dictionary<SharedString, std::string_view>;
extern template class Dictionary<std::int32_t, std::int32_t>;

class StringDict final : public Dictionary<SharedString, std::string_view> {
public:
    using Dictionary::Dictionary;

    /// An empty dictionary that takes keys for equal when their upper-case forms are.
    static StringDictPtr IgnoringCase();
};

class IntDict final : public Dictionary<std::int32_t, std::int32_t> {
public:
    using Dictionary::Dictionary;
};

}  // namespace pyrrin
