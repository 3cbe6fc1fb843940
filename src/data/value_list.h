#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <vector>

#include "base/bytes.h"
#include "data/value.h"

namespace pyrrin {

/// An array (fixed length) or a list (growable) whose elements are all of one kind, or of any kind for
/// `ValueKind::Any`. Storing another kind raises, and so does storing null where the kind cannot be null. Indices
/// start at 0 and are checked. Numbers are stored packed, so elements are handed out by value.
class ValueList {
public:
    enum class Shape { Array, List };

    /// Walks by index, so the list may change meanwhile.
    class Iterator {
    public:
        Iterator(const ValueList& list) : list_(&list) {}

        Value operator*() const { return list_->Get(index_); }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        bool operator==(std::default_sentinel_t) const { return index_ >= list_->Count(); }

    private:
        const ValueList* list_;
        int index_ = 0;
    };

    /// `count` elements that are zero, false or null.
    ValueList(Shape shape, ValueKind elementKind, int count);
    ValueList(Shape shape, ValueKind elementKind, std::vector<Value> elements);

    static ValueListPtr NewArray(ValueKind elementKind, int length);
    static ValueListPtr NewList(ValueKind elementKind = ValueKind::Any);
    static ValueListPtr ArrayOf(ValueKind elementKind, std::vector<Value> elements);
    static ValueListPtr ListOf(ValueKind elementKind, std::vector<Value> elements);

    /// The element kind is that of T: `ArrayOf<int>({1, 2})`, `ArrayOf<Value>({1, "a"})`, `ListOf(records)`.
    template <class T>
    static ValueListPtr ArrayOf(const std::vector<T>& elements) {
        return ArrayOf(KIND_OF<T>, std::vector<Value>(elements.begin(), elements.end()));
    }
    template <class T>
    static ValueListPtr ListOf(const std::vector<T>& elements) {
        return ListOf(KIND_OF<T>, std::vector<Value>(elements.begin(), elements.end()));
    }

    /// A uint8 array, which is how a value carries bytes.
    static ValueListPtr FromBytes(ByteSpan bytes);
    /// The elements of a uint8 array or list, valid until it changes. Other element kinds raise.
    ByteSpan AsBytes() const;

    bool IsArray() const { return shape_ == Shape::Array; }
    ValueKind ElementKind() const { return elementKind_; }
    bool Accepts(const Value& value) const;
    int Count() const { return count_; }

    Value Get(int index) const;
    Value operator[](int index) const { return Get(index); }
    void Set(int index, Value value);

    /// -1 when no element equals `value`.
    int IndexOf(const Value& value) const;
    bool Contains(const Value& value) const { return IndexOf(value) >= 0; }

    /// These change the length, which an array refuses with a not-supported error.
    void Add(Value value);
    void Insert(int index, Value value);
    void RemoveAt(int index) { RemoveRange(index, 1); }
    void RemoveRange(int index, int count);
    bool Remove(const Value& value);
    void Clear() { RemoveRange(0, count_); }

    /// A copy of the elements, each converted by `Value::As`.
    template <class T = Value>
    std::vector<T> ToVector() const {
        std::vector<T> elements;
        elements.reserve(static_cast<std::size_t>(count_));
        for (const Value& element : *this) {
            elements.push_back(element.As<T>());
        }
        return elements;
    }

    /// Replaces all elements, or none if one is refused. An array must be given as many as it has.
    void Assign(std::vector<Value> elements);

    Iterator begin() const { return *this; }
    std::default_sentinel_t end() const { return {}; }

private:
    void Store(std::vector<Value> elements);
    void CheckElement(const Value& value) const;
    void CheckGrowable() const;
    std::ptrdiff_t Offset(int index) const { return std::ptrdiff_t{index} * width_; }

    Shape shape_;
    ValueKind elementKind_;
    std::uint8_t width_;  ///< Bytes per element in packed_, or 0 when the elements are in boxed_.
    int count_ = 0;
    Bytes packed_;
    std::vector<Value> boxed_;
};

}  // namespace pyrrin
