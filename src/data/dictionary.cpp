/*
 * Implements a dictionary in insertion order for string and int32 keys. Entries lie in one vector;
 * a small dictionary is searched from front to back, and above MAX_UNINDEXED entries Reindex
 * builds a hash table of positions in that vector. While there is an index, removal just marks an
 * entry, so count_ and entries_.size() can differ until the next Reindex drops the marked ones.
 * Add, Remove and Clear raise version_ when they change something. MakeWithRoom puts the object
 * and its first entries in one allocation.
 */
#include "data/dictionary.h"

#include <algorithm>
#include <bit>
#include <optional>

#include "base/error.h"
#include "base/text.h"
#include "base/unicode.h"

namespace pyrrin {
namespace {

// Caps the room set aside up front. A larger count is accepted, and the vector grows as entries
// come.
constexpr int MAX_RESERVE = 1 << 16;

std::size_t HashKey(std::string_view key, bool ignoreCase) {
    // Keys that compare equal must hash equal: without the upper-casing, Id and ID could start
    // their search at different slots.
    return ignoreCase ? TextHash()(ToUpper(key)) : TextHash()(key);
}

template <class Text>
inline bool SameKey(const SharedString& a, const Text& b, bool ignoreCase) {
    return a == b || (ignoreCase && EqualsIgnoreCase(a, b));
}

bool SameKey(std::int32_t a, std::int32_t b, bool) {
    return a == b;
}

}  // namespace

/// Open addressing over entry positions. A removed entry stays in the array, marked, until the next rebuild.
template <class Key, class KeyView>
struct Dictionary<Key, KeyView>::Index {
    static constexpr std::uint32_t FREE = UINT32_MAX;

    std::vector<std::uint32_t> slots;
    // Goes by entry position, not by slot.
    std::vector<bool> removed;
};

template <class Key, class KeyView>
Dictionary<Key, KeyView>::Dictionary() = default;

template <class Key, class KeyView>
Dictionary<Key, KeyView>::Dictionary(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) Set(entry.key, entry.value);
}

// The index holds plain positions, so it is copied together with the entries, marked ones
// included, and still matches them.
template <class Key, class KeyView>
Dictionary<Key, KeyView>::Dictionary(const Dictionary& other)
    : ignoreCase_(other.ignoreCase_),
      count_(other.count_),
      keyBits_(other.keyBits_),
      entries_(other.entries_),
      index_(other.index_ ? std::make_unique<Index>(*other.index_) : nullptr) {}

template <class Key, class KeyView>
Dictionary<Key, KeyView>::Dictionary(RoomKey, SharedBlock& block, std::size_t capacity)
    : entries_(RoomAllocator<Entry>(static_cast<Entry*>(block.Take(capacity * sizeof(Entry))), capacity)) {
    entries_.reserve(capacity);
}

template <class Key, class KeyView>
std::size_t Dictionary<Key, KeyView>::RoomBytes(int capacity) {
    if (capacity < 0) Raise(ErrorKind::InvalidArgument, "the capacity {} is negative", capacity);
    return static_cast<std::size_t>(std::min(capacity, MAX_RESERVE)) * sizeof(Entry);
}

template <class Key, class KeyView>
template <class Derived>
std::shared_ptr<Derived> Dictionary<Key, KeyView>::MakeWithRoom(int capacity, SharedBlock* block) {
    const std::size_t roomBytes = RoomBytes(capacity);
    if (roomBytes == 0 && !block) return std::make_shared<Derived>();
    std::optional<SharedBlock> own;
    if (!block) block = &own.emplace(SharedBlock::SizeFor({SharedBlock::PartBytes<Derived>()}, roomBytes));
    return std::allocate_shared<Derived>(SharedBlock::Allocator<Derived, SharedBlock::PartBytes<Derived>()>(*block),
                                         RoomKey{}, *block, roomBytes / sizeof(Entry));
}

template <class Key, class KeyView>
Dictionary<Key, KeyView>::~Dictionary() = default;

template <class Key, class KeyView>
void Dictionary<Key, KeyView>::Reserve(int count) {
    if (count < 0) Raise(ErrorKind::InvalidArgument, "the capacity {} is negative", count);
    entries_.reserve(static_cast<std::size_t>(std::min(count, MAX_RESERVE)));
}

template <class Key, class KeyView>
const Value* Dictionary<Key, KeyView>::Find(KeyView key) const {
    const std::size_t position = Locate(key);
    // The pointer lasts until the next change, which may move the entries.
    return position == MISSING ? nullptr : &entries_[position].value;
}

template <class Key, class KeyView>
Value Dictionary<Key, KeyView>::Query(KeyView key) const {
    const Value* value = Find(key);
    return value ? *value : Value();
}

template <class Key, class KeyView>
Value Dictionary<Key, KeyView>::Get(KeyView key) const {
    const Value* value = Find(key);
    if (!value) Raise(ErrorKind::KeyNotFound, "the key '{}' was not found", key);
    return *value;
}

template <class Key, class KeyView>
void Dictionary<Key, KeyView>::Add(Key key, Value value) {
    if (Admit(key) != MISSING) {
        Raise(ErrorKind::InvalidArgument, "the key '{}' has already been added", KeyView(key));
    }
    ++version_;
    Append(std::move(key), std::move(value));
}

template <class Key, class KeyView>
bool Dictionary<Key, KeyView>::Remove(KeyView key) {
    const std::size_t position = Locate(key);
    if (position == MISSING) return false;
    // The value dies after the dictionary is whole again, because an opaque object's destructor may use it.
    const Entry removed = std::move(entries_[position]);
    ++version_;
    --count_;
    if (!index_) {
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
        return true;
    }
    // The entry keeps its place, because slots hold positions and a search must be able to run on
    // past this one.
    index_->removed[position] = true;
    // With 100 entries stored, the rebuild comes when 49 are left.
    if (static_cast<std::size_t>(count_) < entries_.size() / 2) Reindex();
    return true;
}

template <class Key, class KeyView>
void Dictionary<Key, KeyView>::Clear() {
    // Held until the return, so that destructors meet a dictionary that is already empty.
    const auto removed = std::exchange(entries_, {});
    ++version_;
    count_ = 0;
    keyBits_ = 0;
    index_.reset();
}

template <class Key, class KeyView>
void Dictionary<Key, KeyView>::RaiseChanged() {
    Raise(ErrorKind::InvalidOperation, "the collection was changed while it was being enumerated");
}

// Reads the marks without checking for an index, so call it only while there is one. A result
// equal to entries_.size() means the end.
template <class Key, class KeyView>
std::size_t Dictionary<Key, KeyView>::NextPresent(std::size_t position) const {
    while (position < entries_.size() && index_->removed[position]) ++position;
    return position;
}

template <class Key, class KeyView>
std::size_t Dictionary<Key, KeyView>::Locate(KeyView key) const {
    if constexpr (std::is_same_v<Key, SharedString>) {
        // Short keys compare fastest in their stored form, but making one of a long text would allocate.
        if (key.size() > SharedString::INLINE_CAPACITY) return PositionOf(key);
    }
    return PositionOf(Key(key));
}

template <class Key, class KeyView>
template <class Probe>
std::size_t Dictionary<Key, KeyView>::PositionOf(const Probe& key) const {
    if (index_) return IndexedPositionOf(key);
    for (const Entry& entry : entries_) {
        if (SameKey(entry.key, key, ignoreCase_)) return static_cast<std::size_t>(&entry - entries_.data());
    }
    return MISSING;
}

template <class Key, class KeyView>
template <class Probe>
std::size_t Dictionary<Key, KeyView>::IndexedPositionOf(const Probe& key) const {
    // The slot count is a power of two, so the mask wraps a growing slot number around the table.
    const std::size_t mask = index_->slots.size() - 1;
    std::size_t start;
    if constexpr (std::is_same_v<Probe, Key>) {
        start = HashOf(key);
    } else {
        // This must equal what HashOf gives for the stored form of the key, or the search starts
        // at the wrong slot.
        start = HashKey(key, ignoreCase_);
    }
    for (std::size_t slot = start;; ++slot) {
        const std::uint32_t position = index_->slots[slot & mask];
        // A free slot ends the search. There is one to be found, since entries fill at most half
        // of the slots.
        if (position == Index::FREE) return MISSING;
        // The key of a removed entry was moved out and might still compare equal, hence the second
        // test.
        if (SameKey(entries_[position].key, key, ignoreCase_) && !index_->removed[position]) {
            return position;
        }
    }
}

template <class Key, class KeyView>
std::size_t Dictionary<Key, KeyView>::HashIgnoringCase(std::string_view key) {
    return HashKey(key, true);
}

template <class Key, class KeyView>
void Dictionary<Key, KeyView>::IndexLast() {
    // Runs after the append. Marked entries count too, as they still hold slots. With 512 slots,
    // the 257th entry forces a rebuild.
    if (entries_.size() > index_->slots.size() / 2) {
        Reindex();
    } else {
        AddToIndex(entries_.size() - 1);
    }
}

// Takes the next free slot without looking for an equal key, so the caller must know that the key
// is new.
template <class Key, class KeyView>
void Dictionary<Key, KeyView>::AddToIndex(std::size_t position) {
    const std::size_t mask = index_->slots.size() - 1;
    std::size_t slot = HashOf(entries_[position].key);
    while (index_->slots[slot & mask] != Index::FREE) ++slot;
    index_->slots[slot & mask] = static_cast<std::uint32_t>(position);
}

template <class Key, class KeyView>
void Dictionary<Key, KeyView>::Reindex() {
    if (index_) {
        std::size_t kept = 0;
        // Closes the gaps in order: of A, a removed B and C, A and C remain at positions 0 and 1.
        for (std::size_t position = 0; position < entries_.size(); ++position) {
            if (!index_->removed[position]) entries_[kept++] = std::move(entries_[position]);
        }
        entries_.resize(kept);
        index_.reset();
    }
    if (entries_.size() <= MAX_UNINDEXED) {
        // Keys that came while there was an index have left no bits.
        keyBits_ = UINT64_MAX;
        return;
    }
    auto index = std::make_unique<Index>();
    // For 100 entries, 300 rounds up to 512 slots, so about a fifth of them are used at first.
    index->slots.resize(std::bit_ceil(entries_.size() * 3), Index::FREE);
    // One mark more than half the slots: with 512 slots, the entry that forces the next rebuild
    // sits at position 256, and the loop above reads its mark.
    index->removed.resize(index->slots.size() / 2 + 1);
    index_ = std::move(index);
    for (std::size_t position = 0; position < entries_.size(); ++position) AddToIndex(position);
}

// The bodies live in this source file, so a further key type needs its own line here.
// Instantiating the class does not cover member templates, so those are named separately below.
template class Dictionary<SharedString, std::string_view>;
template class Dictionary<std::int32_t, std::int32_t>;
// Storing inlines the search for a key that may be present.
template std::size_t Dictionary<SharedString, std::string_view>::PositionOf(const SharedString&) const;
template std::size_t Dictionary<SharedString, std::string_view>::IndexedPositionOf(const SharedString&) const;
template std::size_t Dictionary<std::int32_t, std::int32_t>::PositionOf(const std::int32_t&) const;
template std::size_t Dictionary<std::int32_t, std::int32_t>::IndexedPositionOf(const std::int32_t&) const;

StringDictPtr StringDict::WithRoom(int capacity, SharedBlock* block) {
    return MakeWithRoom<StringDict>(capacity, block);
}

StringDictPtr StringDict::IgnoringCase() {
    auto dictionary = std::make_shared<StringDict>();
    // Set while the dictionary is empty, because entries already indexed by exact case could no
    // longer be found.
    dictionary->ignoreCase_ = true;
    return dictionary;
}

}  // namespace pyrrin
