#include "data/value_list.h"

#include <cstring>
#include <limits>

#include "base/error.h"

namespace pyrrin {
namespace {

std::uint8_t PackedWidth(ValueKind kind) {
    switch (kind) {
    case ValueKind::Bool:
    case ValueKind::Int8:
    case ValueKind::Uint8: return 1;
    case ValueKind::Char:
    case ValueKind::Int16:
    case ValueKind::Uint16: return 2;
    case ValueKind::Int32:
    case ValueKind::Uint32:
    case ValueKind::Single: return 4;
    case ValueKind::Int64:
    case ValueKind::Uint64:
    case ValueKind::Double:
    case ValueKind::Fixed: return 8;
    default: return 0;
    }
}

int CheckedCount(std::size_t count) {
    if (count > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        Raise(ErrorKind::InvalidArgument, "a list cannot hold {} elements", count);
    }
    return static_cast<int>(count);
}

}  // namespace

ValueList::ValueList(Shape shape, ValueKind elementKind, int count)
    : shape_(shape), elementKind_(elementKind), width_(PackedWidth(elementKind)), count_(count) {
    if (count < 0) Raise(ErrorKind::InvalidArgument, "an array cannot have {} elements", count);
    if (width_ > 0) {
        packed_.resize(static_cast<std::size_t>(Offset(count)));
    } else {
        boxed_.resize(static_cast<std::size_t>(count), elementKind == ValueKind::Decimal ? Value(Decimal()) : Value());
    }
}

ValueList::ValueList(Shape shape, ValueKind elementKind, std::vector<Value> elements)
    : ValueList(shape, elementKind, 0) {
    Store(std::move(elements));
}

ValueListPtr ValueList::NewArray(ValueKind elementKind, int length) {
    return std::make_shared<ValueList>(Shape::Array, elementKind, length);
}

ValueListPtr ValueList::NewList(ValueKind elementKind) {
    return std::make_shared<ValueList>(Shape::List, elementKind, 0);
}

ValueListPtr ValueList::ArrayOf(ValueKind elementKind, std::vector<Value> elements) {
    return std::make_shared<ValueList>(Shape::Array, elementKind, std::move(elements));
}

ValueListPtr ValueList::ListOf(ValueKind elementKind, std::vector<Value> elements) {
    return std::make_shared<ValueList>(Shape::List, elementKind, std::move(elements));
}

ValueListPtr ValueList::FromBytes(ByteSpan bytes) {
    ValueListPtr array = NewArray(ValueKind::Uint8, 0);
    array->count_ = CheckedCount(bytes.size());
    array->packed_.assign(bytes.begin(), bytes.end());
    return array;
}

ByteSpan ValueList::AsBytes() const {
    if (elementKind_ != ValueKind::Uint8) {
        Raise(ErrorKind::InvalidCast, "cannot use {} elements as bytes", KindName(elementKind_));
    }
    return packed_;
}

bool ValueList::Accepts(const Value& value) const {
    return value.Kind() == elementKind_ || elementKind_ == ValueKind::Any ||
           (value.IsNull() && CanBeNull(elementKind_));
}

Value ValueList::Get(int index) const {
    CheckIndex(index, count_);
    if (width_ == 0) return boxed_[static_cast<std::size_t>(index)];
    Value value;
    value.kind_ = elementKind_;
    std::memcpy(&value.bits_, packed_.data() + Offset(index), width_);
    return value;
}

void ValueList::Set(int index, Value value) {
    CheckIndex(index, count_);
    CheckElement(value);
    if (width_ == 0) {
        boxed_[static_cast<std::size_t>(index)] = std::move(value);
    } else {
        std::memcpy(packed_.data() + Offset(index), &value.bits_, width_);
    }
}

int ValueList::IndexOf(const Value& value) const {
    for (int i = 0; i < count_; ++i) {
        if (Get(i) == value) return i;
    }
    return -1;
}

void ValueList::Add(Value value) {
    Insert(count_, std::move(value));
}

void ValueList::Insert(int index, Value value) {
    CheckGrowable();
    CheckElement(value);
    const int count = CheckedCount(static_cast<std::size_t>(count_) + 1);
    CheckIndex(index, count);
    if (width_ == 0) {
        boxed_.insert(boxed_.begin() + index, std::move(value));
    } else {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&value.bits_);
        packed_.insert(packed_.begin() + Offset(index), bytes, bytes + width_);
    }
    count_ = count;
}

void ValueList::RemoveRange(int index, int count) {
    CheckGrowable();
    CheckRange(index, count, count_);
    count_ -= count;
    if (width_ > 0) {
        packed_.erase(packed_.begin() + Offset(index), packed_.begin() + Offset(index + count));
        return;
    }
    // The elements die after the list is whole again, because an opaque object's destructor may use it.
    const auto first = boxed_.begin() + index;
    const std::vector<Value> removed(std::make_move_iterator(first), std::make_move_iterator(first + count));
    boxed_.erase(first, first + count);
}

bool ValueList::Remove(const Value& value) {
    CheckGrowable();
    const int index = IndexOf(value);
    if (index >= 0) RemoveAt(index);
    return index >= 0;
}

void ValueList::Assign(std::vector<Value> elements) {
    if (elements.size() != static_cast<std::size_t>(count_)) CheckGrowable();
    Store(std::move(elements));
}

void ValueList::Store(std::vector<Value> elements) {
    const int count = CheckedCount(elements.size());
    for (const Value& element : elements) CheckElement(element);
    if (width_ == 0) {
        boxed_.swap(elements);
    } else {
        packed_.resize(static_cast<std::size_t>(Offset(count)));
        for (int i = 0; i < count; ++i) {
            std::memcpy(packed_.data() + Offset(i), &elements[static_cast<std::size_t>(i)].bits_, width_);
        }
    }
    count_ = count;
}

void ValueList::CheckElement(const Value& value) const {
    if (!Accepts(value)) value.RaiseWrongKind(elementKind_);
}

void ValueList::CheckGrowable() const {
    if (IsArray()) Raise(ErrorKind::NotSupported, "an array cannot change its length");
}

}  // namespace pyrrin
