#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "data/dictionary.h"
#include "data/value.h"

namespace pyrrin {

/// The universal record: values by string key, in insertion order. A record has identity, belongs to one thread at a
/// time, and must not change while it is enumerated. The typed getters are in `data/dbase_extension.h`.
///
/// Query and Set are the hooks for derived types. Whatever is not said to go through them works on the entries
/// directly. A base constructor cannot reach an override, so a derived type fills itself with CopyDbase or SetPairs.
class Dbase {
    /// Keeps the constructor over a shared block to WithRoom.
    struct PartsKey {};

public:
    using Entry = StringDict::Entry;

    /// A live view of one half of each entry.
    template <auto HALF>
    class View {
    public:
        struct Iterator : StringDict::Iterator {
            const auto& operator*() const { return StringDict::Iterator::operator*().*HALF; }
        };

        explicit View(StringDictPtr data) : data_(std::move(data)) {}

        int Count() const { return data_->Count(); }
        Iterator begin() const { return {StringDict::Iterator(*data_, data_)}; }
        std::default_sentinel_t end() const { return {}; }

    private:
        StringDictPtr data_;
    };

    Dbase();
    explicit Dbase(int capacity);
    /// Keys compare ignoring case, whatever the flag says: scripts rely on `false` doing so too.
    explicit Dbase(bool ignoreCase);
    explicit Dbase(const StringDict& hashset);
    /// A shallow, case-sensitive copy of the entries of `db`.
    explicit Dbase(const Dbase& db);
    /// See SetPairs.
    explicit Dbase(std::span<const Value> paras);
    /// For WithRoom.
    Dbase(PartsKey, SharedBlock& block, int capacity);
    Dbase& operator=(const Dbase&) = delete;
    virtual ~Dbase();

    /// `Dbase::New({{"id", 7}, {"name", "abc"}})`
    static DbasePtr New(std::initializer_list<Entry> entries = {});
    /// An empty record with room for `capacity` entries, made with its entries in one allocation. Raises for a
    /// negative count.
    static DbasePtr WithRoom(int capacity);

    /// Reads the dialect of JsonText. An empty text gives null; a text that is no object raises.
    static DbasePtr RestoreJson(std::string_view json);
    static std::string SaveJson(const DbasePtr& db);
    /// Reads `key = value` lines whose values are JSON texts.
    static DbasePtr RestoreProperties(std::string_view text);
    /// Reads `a=1&b=2` into strings, without any percent-decoding.
    static DbasePtr RestoreHttpParam(std::string_view param);

    /// The JSON text of the record.
    virtual std::string ToString() const;
    /// Swaps the entries for those of `json`, which also ends any sharing. An empty text gives no entries.
    virtual void ImportJson(std::string_view json);
    /// Stores every entry of `db` through Set.
    virtual void CopyDbase(const Dbase& db);
    /// As CopyDbase, but records, record arrays and record lists are copied too. Other containers stay shared.
    virtual void DeepCopyDbase(const Dbase& db);
    /// Null for a missing key.
    virtual Value Query(std::string_view key) const;
    virtual void Set(SharedString key, Value value);

    Value operator[](std::string_view key) const { return Query(key); }
    /// Query, but a key that the record itself lacks raises a key-not-found error.
    Value At(std::string_view key) const;
    /// Set: a key that is present is overwritten.
    void Add(SharedString key, Value value) { Set(std::move(key), std::move(value)); }
    void Add(const Entry& entry) { Set(entry.key, entry.value); }
    /// Stores key, value, key, value... through Set. Pairs whose key is no string and a last odd element are skipped.
    void SetPairs(std::span<const Value> paras);

    bool ContainsKey(std::string_view key) const { return data_->ContainsKey(key); }
    bool Remove(std::string_view key) { return data_->Remove(key); }
    /// Only the key of `entry` counts.
    bool Contains(const Entry& entry) const { return ContainsKey(entry.key); }
    bool Remove(const Entry& entry) { return Remove(entry.key); }
    void Clear() { data_->Clear(); }
    int Count() const { return data_->Count(); }

    /// Each tells whether the key is present and sets `ret` either way. Another kind raises. Int and Long take both
    /// int32 and int64; String and Dbase take null.
    bool TryGetValue(std::string_view key, Value& ret) const;
    bool TryGetValueInt(std::string_view key, std::int32_t& ret) const;
    bool TryGetValueLong(std::string_view key, std::int64_t& ret) const;
    bool TryGetValueString(std::string_view key, std::optional<std::string>& ret) const;
    bool TryGetValueDbase(std::string_view key, DbasePtr& ret) const;
    bool TryGetValueDouble(std::string_view key, double& ret) const;
    bool TryGetValueBool(std::string_view key, bool& ret) const;

    View<&Entry::key> Keys() const { return View<&Entry::key>(data_); }
    View<&Entry::value> Values() const { return View<&Entry::value>(data_); }
    StringDict::Iterator begin() const { return StringDict::Iterator(*data_, data_); }
    std::default_sentinel_t end() const { return {}; }
    void CopyTo(std::span<Entry> target, int index) const;

    static constexpr bool IsReadOnly() { return false; }
    static constexpr bool IsFixedSize() { return false; }
    static constexpr bool IsSynchronized() { return false; }

    /// The dictionary that holds the entries, not a copy. Never null.
    const StringDictPtr& Data() const { return data_; }
    /// From now on this record and `db` share their entries.
    void ImportDbase(const Dbase& db) { data_ = db.data_; }

private:
    StringDictPtr data_;
};

/// A record whose Query answers missing keys from the entries of a default record.
class ObjectDbase : public Dbase {
public:
    void SetDefaultDb(DbasePtr db) { defaultData_ = std::move(db); }
    DbasePtr GetDefaultDb() const { return defaultData_.As<DbasePtr>(); }

    Value Query(std::string_view key) const override;

protected:
    virtual bool TryGetDefaultValue(std::string_view key, Value& value) const;

private:
    // A Value rather than a pointer, since it releases chains of any length without recursion.
    Value defaultData_;
};

/// A second handle on the entries of another record. Despite its name it can be written to.
class ReadOnlyDbase : public Dbase {
public:
    explicit ReadOnlyDbase(const Dbase& db) { ImportDbase(db); }
};

}  // namespace pyrrin
